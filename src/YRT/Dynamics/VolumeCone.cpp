#include <YRT/Dynamics/VolumeCone.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVolumeCone::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeCone::angle_>("angle"),
        Member<&XVolumeCone::cap_>("cap"),
    };
    return kFields;
}

const XBaseProperties& XVolumeCone::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "angle", kPropAnimatable).Member<&XVolumeCone::angle_>(),
        Property<float>(2, "cap", kPropAnimatable).Member<&XVolumeCone::cap_>(),
    };
    static const XVolumeConeProperties properties(XVolumeObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
