#include <YRT/Dynamics/VolumeAxis.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVolumeAxis::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeAxis::direction_>("direction"),
        Member<&XVolumeAxis::directionalSpeed_>("directional_speed"),
        Member<&XVolumeAxis::invertAttenuation_>("invert_attenuation"),
        Member<&XVolumeAxis::speedAlongAxis_>("speed_along_axis"),
        Member<&XVolumeAxis::speedAroundAxis_>("speed_around_axis"),
        Member<&XVolumeAxis::speedAwayFromAxis_>("speed_away_from_axis"),
        Member<&XVolumeAxis::speedAwayFromCenter_>("speed_away_from_center"),
        Member<&XVolumeAxis::turbulence_>("turbulence"),
        Member<&XVolumeAxis::turbulenceSpeed_>("turbulence_speed"),
        Member<&XVolumeAxis::turbulenceFrequency_>("turbulence_frequency"),
        Member<&XVolumeAxis::turbulenceOffset_>("turbulence_offset"),
        Member<&XVolumeAxis::detailTurbulence_>("detail_turbulence"),
    };
    return kFields;
}

const XBaseProperties& XVolumeAxis::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(67, "direction", kPropAnimatable).Member<&XVolumeAxis::direction_>(),
        Property<float>(68, "directional_speed", kPropAnimatable).Member<&XVolumeAxis::directionalSpeed_>(),
        Property<bool>(69, "invert_attenuation", kPropAnimatable).Member<&XVolumeAxis::invertAttenuation_>(),
        Property<float>(70, "speed_along_axis", kPropAnimatable).Member<&XVolumeAxis::speedAlongAxis_>(),
        Property<float>(71, "speed_around_axis", kPropAnimatable).Member<&XVolumeAxis::speedAroundAxis_>(),
        Property<float>(72, "speed_away_from_axis", kPropAnimatable)
            .Member<&XVolumeAxis::speedAwayFromAxis_>(),
        Property<float>(73, "speed_away_from_center", kPropAnimatable)
            .Member<&XVolumeAxis::speedAwayFromCenter_>(),
        Property<XVec3>(74, "turbulence_frequency", kPropAnimatable)
            .Member<&XVolumeAxis::turbulenceFrequency_>(),
        Property<XVec3>(75, "turbulence_offset", kPropAnimatable).Member<&XVolumeAxis::turbulenceOffset_>(),
        Property<float>(76, "turbulence", kPropAnimatable).Member<&XVolumeAxis::turbulence_>(),
        Property<float>(77, "turbulence_speed", kPropAnimatable).Member<&XVolumeAxis::turbulenceSpeed_>(),
        Property<float>(78, "detail_turbulence", kPropAnimatable).Member<&XVolumeAxis::detailTurbulence_>(),
    };
    static const XVolumeAxisProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
