#include <YRT/Rigging/NormalConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNormalConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNormalConstraint::aimVector_>("aim_vector"),
        Member<&XNormalConstraint::upVector_>("up_vector"),
    };
    return kFields;
}

const XBaseProperties& XNormalConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "aim_vector").Member<&XNormalConstraint::aimVector_>(),
        Property<XVec3>(60, "up_vector").Member<&XNormalConstraint::upVector_>(),
    };
    static const XNormalConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
