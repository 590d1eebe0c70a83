#include <YRT/Rigging/PoleVectorConstraint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XPoleVectorConstraint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XPoleVectorConstraint::pivotSpace_>("\tpivot_space\n", MatrixRows{}),
    };
    return kFields;
}

const XBaseProperties& XPoleVectorConstraint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XMat44>(60, "pivot_space").Member<&XPoleVectorConstraint::pivotSpace_>(),
    };
    static const XPoleVectorConstraintProperties properties(XPointConstraint::Properties(), kRows);
    return properties;
}

}  // namespace YRT
