#include <YRT/Dynamics/CollisionCone.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionCone::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCollisionCone::angle_>("angle"),
        Member<&XCollisionCone::cap_>("cap"),
    };
    return kFields;
}

const XBaseProperties& XCollisionCone::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "angle").Member<&XCollisionCone::angle_>(),
        Property<float>(4, "cap").Member<&XCollisionCone::cap_>(),
    };
    static const XCollisionConeProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
