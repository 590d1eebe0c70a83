#pragma once

#include <YRT/Geometry/ParametricSurface.h>

namespace YRT {

/// A patch in Hermite form.
class XHermitePatch final : public NodeClass<XHermitePatch, XParametricSurface, XFn::kHermitePatch> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
