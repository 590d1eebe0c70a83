#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// A marker, with no values of its own.
class XLocator final : public NodeClass<XLocator, XShape, XFn::kLocator> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
