#include <YRT/Dynamics/VolumeCylinder.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVolumeCylinder::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeCylinder::radius_>("radius"),
        Member<&XVolumeCylinder::height_>("height"),
    };
    return kFields;
}

const XBaseProperties& XVolumeCylinder::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "radius", kPropAnimatable).Member<&XVolumeCylinder::radius_>(),
        Property<float>(2, "height", kPropAnimatable).Member<&XVolumeCylinder::height_>(),
    };
    static const XVolumeCylinderProperties properties(XVolumeObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
