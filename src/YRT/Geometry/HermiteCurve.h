#pragma once

#include <YRT/Geometry/ParametricCurve.h>

namespace YRT {

/// A curve in Hermite form.
class XHermiteCurve final : public NodeClass<XHermiteCurve, XParametricCurve, XFn::kHermiteCurve> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
