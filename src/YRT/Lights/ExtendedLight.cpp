#include <YRT/Lights/ExtendedLight.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XExtendedLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XExtendedLight::useDepthMapShadows_>("\tuse_depth_map_shadows\t"),
        Member<&XExtendedLight::castsSoftShadows_>("\tcast_soft_shadows\t"),
        Member<&XExtendedLight::shadowRadius_>("\tshadow_radius\t"),
        Member<&XExtendedLight::decayRate_>("\tdecay_rate\t"),
        Member<&XExtendedLight::depthMapFilterSize_>("\tdepth_map_filter_size\t"),
        Member<&XExtendedLight::depthMapResolution_>("\tdepth_map_resolution\t"),
        Member<&XExtendedLight::depthMapBias_>("\tdepth_map_bias\t"),
    };
    return kFields;
}

const XBaseProperties& XExtendedLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(7, "shadow_radius", kPropAnimatable).Member<&XExtendedLight::shadowRadius_>(),
        Property<float>(8, "decay_rate", kPropAnimatable).Member<&XExtendedLight::decayRate_>(),
        Property<float>(9, "depth_map_filter_size", kPropAnimatable)
            .Member<&XExtendedLight::depthMapFilterSize_>(),
        Property<float>(10, "depth_map_resolution", kPropAnimatable)
            .Member<&XExtendedLight::depthMapResolution_>(),
        Property<float>(11, "depth_map_bias", kPropAnimatable).Member<&XExtendedLight::depthMapBias_>(),
        Property<bool>(12, "use_depth_map_shadows").Member<&XExtendedLight::useDepthMapShadows_>(),
        Property<bool>(13, "casts_soft_shadows").Member<&XExtendedLight::castsSoftShadows_>(),
    };
    static const XExtendedLightProperties properties(XLight::Properties(), kRows);
    return properties;
}

}  // namespace YRT
