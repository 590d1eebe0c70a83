#include <YRT/Dynamics/Drag.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XDrag::Fields() {
    static constexpr Field kFields[] = {
        Member<&XDrag::direction_>("direction"),
        Member<&XDrag::useDirection_>("use_direction"),
    };
    return kFields;
}

const XBaseProperties& XDrag::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(67, "direction", kPropAnimatable).Member<&XDrag::direction_>(),
        Property<bool>(68, "use_direction", kPropAnimatable).Member<&XDrag::useDirection_>(),
    };
    static const XDragProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
