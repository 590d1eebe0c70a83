#include <YRT/Rigging/LookAtConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XLookAtConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XLookAtConstraint::distanceBetween_>("distance_between"),
        Member<&XLookAtConstraint::twist_>("twist"),
    };
    return kFields;
}

const XBaseProperties& XLookAtConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(62, "distance_between", kPropAnimatable)
            .Member<&XLookAtConstraint::distanceBetween_>(),
        Property<float>(63, "twist", kPropAnimatable).Member<&XLookAtConstraint::twist_>(),
    };
    static const XLookAtConstraintProperties properties(XAimConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
