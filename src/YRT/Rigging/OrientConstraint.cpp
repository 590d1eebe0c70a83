#include <YRT/Rigging/OrientConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XOrientConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XOrientConstraint::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XOrientConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "offset", kPropAnimatable).Member<&XOrientConstraint::offset_>(),
    };
    static const XOrientConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
