#include <YRT/Lights/VolumeLight.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

struct LightRampBlock {
    static bool Read(TextReader& in, XLightRamp& ramp) { return ramp.Read(in); }
    static void Write(TextWriter& out, const XLightRamp& ramp) { ramp.Write(out); }
    static bool Transfer(XFileIO& io, XLightRamp& ramp) { return ramp.DoData(io); }
};

}  // namespace

FieldList XVolumeLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeLight::arc_>("\tarc\t"),
        Member<&XVolumeLight::coneEndRadius_>("\tcone_end_radius\t"),
        Member<&XVolumeLight::colourRamp_>("color_ramp", LightRampBlock{}),
        Member<&XVolumeLight::penumbraRamp_>("penumbra_ramp", LightRampBlock{}),
    };
    return kFields;
}

const XBaseProperties& XVolumeLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(14, "arc", kPropAnimatable).Member<&XVolumeLight::arc_>(),
        Property<float>(15, "cone_end_radius", kPropAnimatable).Member<&XVolumeLight::coneEndRadius_>(),
    };
    static const XVolumeLightProperties properties(XExtendedLight::Properties(), kRows);
    return properties;
}

}  // namespace YRT
