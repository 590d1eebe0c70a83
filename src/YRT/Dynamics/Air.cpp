#include <YRT/Dynamics/Air.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XAir::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAir::direction_>("direction"),
        Member<&XAir::speed_>("speed"),
        Member<&XAir::inheritVelocity_>("inherit_velocity"),
        Member<&XAir::inheritRotation_>("inherit_rotation"),
        Member<&XAir::componentOnly_>("component_only"),
        Member<&XAir::spread_>("spread"),
        Member<&XAir::enableSpread_>("enable_spread"),
    };
    return kFields;
}

const XBaseProperties& XAir::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(67, "speed", kPropAnimatable).Member<&XAir::speed_>(),
        Property<float>(68, "spread", kPropAnimatable).Member<&XAir::spread_>(),
        Property<XVec3>(69, "direction", kPropAnimatable).Member<&XAir::direction_>(),
        Property<bool>(70, "enable_spread", kPropAnimatable).Member<&XAir::enableSpread_>(),
        Property<bool>(71, "component_only", kPropAnimatable).Member<&XAir::componentOnly_>(),
        Property<bool>(72, "inherit_rotation", kPropAnimatable).Member<&XAir::inheritRotation_>(),
        Property<float>(73, "inherit_velocity", kPropAnimatable).Member<&XAir::inheritVelocity_>(),
    };
    static const XAirProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
