#include <YRT/Dynamics/CollisionSphere.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionSphere::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCollisionSphere::radius_>("radius"),
    };
    return kFields;
}

const XBaseProperties& XCollisionSphere::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "radius").Member<&XCollisionSphere::radius_>(),
    };
    static const XCollisionSphereProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
