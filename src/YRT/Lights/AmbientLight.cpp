#include <YRT/Lights/AmbientLight.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XAmbientLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAmbientLight::ambientShade_>("\tambient_shade\t"),
        Member<&XAmbientLight::castsSoftShadows_>("\tcast_soft_shadows\t"),
        Member<&XAmbientLight::shadowRadius_>("\tshadow_radius\t"),
    };
    return kFields;
}

const XBaseProperties& XAmbientLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(7, "ambient_shade", kPropAnimatable).Member<&XAmbientLight::ambientShade_>(),
        Property<float>(8, "shadow_radius", kPropAnimatable).Member<&XAmbientLight::shadowRadius_>(),
        Property<bool>(9, "casts_soft_shadows").Member<&XAmbientLight::castsSoftShadows_>(),
    };
    static const XAmbientLightProperties properties(XLight::Properties(), kRows);
    return properties;
}

}  // namespace YRT
