#include <YRT/Dynamics/CollisionObject.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionObject::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XCollisionObject::gravityScale_>(),
        BinaryMember<&XCollisionObject::mass_>(),
    };
    return kFields;
}

const XBaseProperties& XCollisionObject::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "gravity_scale").Member<&XCollisionObject::gravityScale_>(),
        Property<float>(2, "mass").Member<&XCollisionObject::mass_>(),
    };
    static const XCollisionObjectProperties properties(XShape::Properties(), kRows);
    return properties;
}

}  // namespace YRT
