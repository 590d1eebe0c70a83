#include <YRT/Lights/Light.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// Without the alpha, in both forms.
struct LightColour {
    static bool Read(TextReader& in, XRgba& c) { return in.Read(c.r, c.g, c.b); }
    static void Write(TextWriter& out, const XRgba& c) { out << XVec3{c.r, c.g, c.b}; }
    static bool Transfer(XFileIO& io, XRgba& c) {
        XVec3 rgb{c.r, c.g, c.b};
        if (!io.DoEach(rgb)) return false;
        if (io.IsReading()) c = {rgb.x, rgb.y, rgb.z, c.a};
        return true;
    }
};

}  // namespace

FieldList XLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XLight::colour_>("\tcolour\t\t", LightColour{}),
        Member<&XLight::intensity_>("\tintensity\t"),
        Member<&XLight::shadowColour_>("\tshadow_colour\t", LightColour{}),
        Member<&XLight::emitAmbient_>("emit_ambient").Since(4),
        Member<&XLight::emitDiffuse_>("emit_diffuse").Since(4),
        Member<&XLight::emitSpecular_>("emit_specular").Since(4),
    };
    return kFields;
}

const XBaseProperties& XLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "intensity", kPropAnimatable).Member<&XLight::intensity_>(),
        Property<XRgba>(2, "colour", kPropAnimatable).Member<&XLight::colour_>(),
        Property<XRgba>(3, "shadow_colour", kPropAnimatable).Member<&XLight::shadowColour_>(),
        Property<bool>(4, "emit_ambient").Member<&XLight::emitAmbient_>(),
        Property<bool>(5, "emit_diffuse").Member<&XLight::emitDiffuse_>(),
        Property<bool>(6, "emit_specular").Member<&XLight::emitSpecular_>(),
    };
    static const XLightProperties properties(XShape::Properties(), kRows);
    return properties;
}

}  // namespace YRT
