#include <YRT/Dynamics/CollisionCylinder.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionCylinder::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCollisionCylinder::radius_>("radius"),
        Member<&XCollisionCylinder::length_>("length"),
    };
    return kFields;
}

const XBaseProperties& XCollisionCylinder::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "length").Member<&XCollisionCylinder::length_>(),
        Property<float>(4, "radius").Member<&XCollisionCylinder::radius_>(),
    };
    static const XCollisionCylinderProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
