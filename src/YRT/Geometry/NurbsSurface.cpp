#include <YRT/Geometry/NurbsSurface.h>

#include <YRT/Geometry/KnotList.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// Text may hold any whole number, of which eight bits are kept.
struct LowByte : Plain {
    static bool Read(TextReader& in, std::uint8_t& value) {
        std::uint32_t wide = 0;
        if (!in.Read(wide)) return false;
        value = static_cast<std::uint8_t>(wide);
        return true;
    }
};

}  // namespace

FieldList XNurbsSurface::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNurbsSurface::degreeU_>("degree_u", LowByte{}),
        Member<&XNurbsSurface::degreeV_>("degree_v", LowByte{}),
        Member<&XNurbsSurface::numCvsU_>("num_cvs_u").TextOnly(),
        Member<&XNurbsSurface::numCvsV_>("num_cvs_v").TextOnly(),
        Member<&XNurbsSurface::typeU_>("type_u", LowByte{}).TextOnly(),
        Member<&XNurbsSurface::typeV_>("type_v", LowByte{}).TextOnly(),
        Member<&XNurbsSurface::knotsU_>("knots_u", KnotList{}),
        Member<&XNurbsSurface::knotsV_>("knots_v", KnotList{}),
    };
    return kFields;
}

const XBaseProperties& XNurbsSurface::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(8, "degree_u").Member<&XNurbsSurface::degreeU_>(),
        Property<std::int32_t>(9, "degree_v").Member<&XNurbsSurface::degreeV_>(),
        Property<XFloatArray>(10, "knots_u", kPropArray).Member<&XNurbsSurface::knotsU_>(),
        Property<XFloatArray>(11, "knots_v", kPropArray).Member<&XNurbsSurface::knotsV_>(),
    };
    static const XNurbsSurfaceProperties properties(XParametricSurface::Properties(), kRows);
    return properties;
}

}  // namespace YRT
