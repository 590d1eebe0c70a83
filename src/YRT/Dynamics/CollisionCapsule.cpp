#include <YRT/Dynamics/CollisionCapsule.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionCapsule::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCollisionCapsule::radius_>("radius"),
        Member<&XCollisionCapsule::length_>("length"),
    };
    return kFields;
}

const XBaseProperties& XCollisionCapsule::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "length").Member<&XCollisionCapsule::length_>(),
        Property<float>(4, "radius").Member<&XCollisionCapsule::radius_>(),
    };
    static const XCollisionCapsuleProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
