#include <YRT/Rigging/AimConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XAimConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAimConstraint::aimVector_>("aim_vector"),
        Member<&XAimConstraint::upVector_>("up_vector"),
        Member<&XAimConstraint::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XAimConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "offset", kPropAnimatable).Member<&XAimConstraint::offset_>(),
        Property<XVec3>(60, "aim_vector").Member<&XAimConstraint::aimVector_>(),
        Property<XVec3>(61, "up_vector").Member<&XAimConstraint::upVector_>(),
    };
    static const XAimConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
