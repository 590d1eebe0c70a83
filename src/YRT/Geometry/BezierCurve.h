#pragma once

#include <YRT/Geometry/ParametricCurve.h>

namespace YRT {

/// A curve whose points are Bezier control vertices.
class XBezierCurve final : public NodeClass<XBezierCurve, XParametricCurve, XFn::kBezierCurve> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
