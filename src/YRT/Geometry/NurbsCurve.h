#pragma once

#include <YRT/Geometry/ParametricCurve.h>

namespace YRT {

/// A B-spline curve.
class XNurbsCurve final : public NodeClass<XNurbsCurve, XParametricCurve, XFn::kNurbsCurve> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    std::uint16_t GetDegree() const { return degree_; }
    void SetDegree(std::uint16_t degree) { degree_ = degree; }
    const XFloatArray& GetKnots() const { return knots_; }
    void GetKnots(XFloatArray& knots) const { knots = knots_; }
    void SetKnots(XFloatArray knots) { knots_ = std::move(knots); }

private:
    friend NodeClass;
    static FieldList Fields();

    std::uint16_t degree_ = 0;
    XFloatArray knots_;
};

using XNurbsCurveProperties = ClassProperties<XNurbsCurve>;

}  // namespace YRT
