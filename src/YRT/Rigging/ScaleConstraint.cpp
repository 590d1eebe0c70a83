#include <YRT/Rigging/ScaleConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XScaleConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XScaleConstraint::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XScaleConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(59, "offset", kPropAnimatable).Member<&XScaleConstraint::offset_>(),
    };
    static const XScaleConstraintProperties properties(XConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
