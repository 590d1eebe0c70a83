#include <YRT/Dynamics/CollisionBox.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCollisionBox::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCollisionBox::xSize_>("x_size"),
        Member<&XCollisionBox::ySize_>("y_size"),
        Member<&XCollisionBox::zSize_>("z_size"),
    };
    return kFields;
}

const XBaseProperties& XCollisionBox::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "x_size").Member<&XCollisionBox::xSize_>(),
        Property<float>(4, "y_size").Member<&XCollisionBox::ySize_>(),
        Property<float>(5, "z_size").Member<&XCollisionBox::zSize_>(),
    };
    static const XCollisionBoxProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
