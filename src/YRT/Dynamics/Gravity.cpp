#include <YRT/Dynamics/Gravity.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XGravity::Fields() {
    static constexpr Field kFields[] = {
        Member<&XGravity::direction_>("direction"),
    };
    return kFields;
}

const XBaseProperties& XGravity::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(67, "direction", kPropAnimatable).Member<&XGravity::direction_>(),
    };
    static const XGravityProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
