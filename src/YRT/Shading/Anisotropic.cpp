#include <YRT/Shading/Anisotropic.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XAnisotropic::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAnisotropic::tangentU_>("tangentu"),
        Member<&XAnisotropic::tangentV_>("tangentv"),
        Member<&XAnisotropic::correlationX_>("correlation_x"),
        Member<&XAnisotropic::correlationY_>("correlation_y"),
        Member<&XAnisotropic::roughness_>("roughness"),
        Member<&XAnisotropic::rotateAngle_>("rotate_angle"),
        Member<&XAnisotropic::refractiveIndex_>("refractive_index"),
        Member<&XAnisotropic::anisotropicReflectivity_>("anisotropic_reflectivity"),
    };
    return kFields;
}

const XBaseProperties& XAnisotropic::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XRgba>(10, "tangentu", kPropAnimatable).Member<&XAnisotropic::tangentU_>(),
        Property<XRgba>(11, "tangentv", kPropAnimatable).Member<&XAnisotropic::tangentV_>(),
        Property<float>(12, "correlation_x", kPropAnimatable).Member<&XAnisotropic::correlationX_>(),
        Property<float>(13, "correlation_y", kPropAnimatable).Member<&XAnisotropic::correlationY_>(),
        Property<float>(14, "roughness", kPropAnimatable).Member<&XAnisotropic::roughness_>(),
        Property<float>(15, "rotate_angle", kPropAnimatable).Member<&XAnisotropic::rotateAngle_>(),
        Property<float>(16, "refractive_index", kPropAnimatable).Member<&XAnisotropic::refractiveIndex_>(),
    };
    static const XAnisotropicProperties properties(XSpecular::Properties(), kRows);
    return properties;
}

}  // namespace YRT
