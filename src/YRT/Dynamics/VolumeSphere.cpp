#include <YRT/Dynamics/VolumeSphere.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVolumeSphere::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeSphere::radius_>("radius"),
    };
    return kFields;
}

const XBaseProperties& XVolumeSphere::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "radius", kPropAnimatable).Member<&XVolumeSphere::radius_>(),
    };
    static const XVolumeSphereProperties properties(XVolumeObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
