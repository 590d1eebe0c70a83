#include <YRT/Lights/DirectionalLight.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XDirectionalLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XDirectionalLight::shadowAngle_>("\tshadow_angle\t"),
    };
    return kFields;
}

const XBaseProperties& XDirectionalLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(14, "shadow_angle", kPropAnimatable).Member<&XDirectionalLight::shadowAngle_>(),
    };
    static const XDirectionalLightProperties properties(XExtendedLight::Properties(), kRows);
    return properties;
}

}  // namespace YRT
