#pragma once

#include <YRT/Geometry/Geometry.h>

namespace YRT {

/// The base of curves and surfaces, whose points are their control vertices.
class XParametricBase : public NodeClass<XParametricBase, XGeometry, XFn::kParametricBase> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
