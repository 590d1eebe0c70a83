#include <YRT/Geometry/ParametricCurve.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XParametricCurve::Fields() {
    static constexpr Field kFields[] = {
        Member<&XParametricCurve::curveType_>("curve_type").Since(4),
    };
    return kFields;
}

const XBaseProperties& XParametricCurve::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(4, "curve_type")
            .Get<&XParametricCurve::curveType_>()
            .Set<&XParametricCurve::SetCurveType>(),
    };
    static const XParametricCurveProperties properties(XParametricBase::Properties(), kRows);
    return properties;
}

}  // namespace YRT
