#include <YRT/Rigging/PointConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XPointConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XPointConstraint::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XPointConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "offset", kPropAnimatable).Member<&XPointConstraint::offset_>(),
    };
    static const XPointConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
