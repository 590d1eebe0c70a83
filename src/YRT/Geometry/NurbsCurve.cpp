#include <YRT/Geometry/NurbsCurve.h>

#include <YRT/Core/Logger.h>
#include <YRT/Geometry/KnotList.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

struct CurveKnots : KnotList {
    static bool Read(TextReader& in, XFloatArray& knots) {
        if (in.ReadList(knots)) return true;
        LogWarning("YRT::XNurbsCurve::ReadChunk >> unexpected File-IO error whilst reading knots");
        return false;
    }
};

}  // namespace

FieldList XNurbsCurve::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNurbsCurve::degree_>("degree"),
        Member<&XNurbsCurve::knots_>("knots", CurveKnots{}),
    };
    return kFields;
}

const XBaseProperties& XNurbsCurve::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(5, "degree").Member<&XNurbsCurve::degree_>(),
        Property<XFloatArray>(6, "knots").Member<&XNurbsCurve::knots_>(),
    };
    static const XNurbsCurveProperties properties(XParametricCurve::Properties(), kRows);
    return properties;
}

}  // namespace YRT
