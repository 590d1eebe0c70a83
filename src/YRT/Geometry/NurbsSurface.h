#pragma once

#include <YRT/Geometry/ParametricSurface.h>

namespace YRT {

/// A B-spline surface.
class XNurbsSurface final : public NodeClass<XNurbsSurface, XParametricSurface, XFn::kNurbsSurface> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    std::uint8_t GetDegreeU() const { return degreeU_; }
    void SetDegreeU(std::uint8_t degree) { degreeU_ = degree; }
    std::uint8_t GetDegreeV() const { return degreeV_; }
    void SetDegreeV(std::uint8_t degree) { degreeV_ = degree; }
    const XFloatArray& GetKnotsU() const { return knotsU_; }
    void GetKnotsU(XFloatArray& knots) const { knots = knotsU_; }
    void SetKnotsU(XFloatArray knots) { knotsU_ = std::move(knots); }
    const XFloatArray& GetKnotsV() const { return knotsV_; }
    void GetKnotsV(XFloatArray& knots) const { knots = knotsV_; }
    void SetKnotsV(XFloatArray knots) { knotsV_ = std::move(knots); }

private:
    friend NodeClass;
    static FieldList Fields();

    std::uint8_t degreeU_ = 0;
    std::uint8_t degreeV_ = 0;
    XFloatArray knotsU_;
    XFloatArray knotsV_;
};

using XNurbsSurfaceProperties = ClassProperties<XNurbsSurface>;

}  // namespace YRT
