#include <YRT/Rigging/TangentConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XTangentConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XTangentConstraint::aimVector_>("aim_vector"),
        Member<&XTangentConstraint::upVector_>("up_vector"),
    };
    return kFields;
}

const XBaseProperties& XTangentConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "aim_vector").Member<&XTangentConstraint::aimVector_>(),
        Property<XVec3>(60, "up_vector").Member<&XTangentConstraint::upVector_>(),
    };
    static const XTangentConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
