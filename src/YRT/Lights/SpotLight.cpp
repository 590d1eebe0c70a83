#include <YRT/Lights/SpotLight.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// The row for one end of a decay region.
template <XVec2 XSpotLight::*Region, float XVec2::*End>
constexpr PropertyDescriptor DecayProperty(int id, std::string_view name) {
    return Property<float>(id, name)
        .Get([](const XSpotLight& light) { return light.*Region.*End; })
        .Set([](XSpotLight& light, float distance) { light.*Region.*End = distance; });
}

}  // namespace

FieldList XSpotLight::Fields() {
    static constexpr Field kFields[] = {
        Member<&XSpotLight::coneAngle_>("\tcone_angle\t"),
        Member<&XSpotLight::penumbraAngle_>("\tpenumbra_angle\t"),
        Member<&XSpotLight::dropOff_>("\tdrop_off\t"),
        Member<&XSpotLight::hasBarnDoors_>("\tbarn_doors\t"),
        Member<&XSpotLight::leftBarnDoorAngle_>("\t\tleft_barn_door_angle\t"),
        Member<&XSpotLight::rightBarnDoorAngle_>("\t\tright_barn_door_angle\t"),
        Member<&XSpotLight::topBarnDoorAngle_>("\t\ttop_barn_door_angle\t"),
        Member<&XSpotLight::bottomBarnDoorAngle_>("\t\tbottom_barn_door_angle\t"),
        Member<&XSpotLight::useDecayRegions_>("\tuse_decay_regions\t"),
        Member<&XSpotLight::firstDecayRegion_>("\t\tdecay_1\t"),
        Member<&XSpotLight::secondDecayRegion_>("\t\tdecay_2\t"),
        Member<&XSpotLight::thirdDecayRegion_>("\t\tdecay_3\t"),
    };
    return kFields;
}

const XBaseProperties& XSpotLight::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(14, "cone_angle", kPropAnimatable).Member<&XSpotLight::coneAngle_>(),
        Property<float>(15, "penumbra_angle", kPropAnimatable).Member<&XSpotLight::penumbraAngle_>(),
        Property<float>(16, "drop_off", kPropAnimatable).Member<&XSpotLight::dropOff_>(),
        Property<float>(17, "left_barn_door_angle", kPropAnimatable)
            .Member<&XSpotLight::leftBarnDoorAngle_>(),
        Property<float>(18, "right_barn_door_angle", kPropAnimatable)
            .Member<&XSpotLight::rightBarnDoorAngle_>(),
        Property<float>(19, "top_barn_door_angle", kPropAnimatable).Member<&XSpotLight::topBarnDoorAngle_>(),
        Property<float>(20, "bottom_barn_door_angle", kPropAnimatable)
            .Member<&XSpotLight::bottomBarnDoorAngle_>(),
        Property<bool>(21, "has_barn_doors").Member<&XSpotLight::hasBarnDoors_>(),
        Property<bool>(22, "use_decay_regions").Member<&XSpotLight::useDecayRegions_>(),
        DecayProperty<&XSpotLight::firstDecayRegion_, &XVec2::x>(23, "first_decay_region_start"),
        DecayProperty<&XSpotLight::firstDecayRegion_, &XVec2::y>(24, "first_decay_region_end"),
        DecayProperty<&XSpotLight::secondDecayRegion_, &XVec2::x>(25, "second_decay_region_start"),
        DecayProperty<&XSpotLight::secondDecayRegion_, &XVec2::y>(26, "second_decay_region_end"),
        DecayProperty<&XSpotLight::thirdDecayRegion_, &XVec2::x>(27, "third_decay_region_start"),
        DecayProperty<&XSpotLight::thirdDecayRegion_, &XVec2::y>(28, "third_decay_region_end"),
    };
    static const XSpotLightProperties properties(XExtendedLight::Properties(), kRows);
    return properties;
}

}  // namespace YRT
