#include <YRT/Dynamics/VolumeBox.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVolumeBox::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVolumeBox::xSize_>("x_size"),
        Member<&XVolumeBox::ySize_>("y_size"),
        Member<&XVolumeBox::zSize_>("z_size"),
    };
    return kFields;
}

const XBaseProperties& XVolumeBox::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "x_size", kPropAnimatable).Member<&XVolumeBox::xSize_>(),
        Property<float>(2, "y_size", kPropAnimatable).Member<&XVolumeBox::ySize_>(),
        Property<float>(3, "z_size", kPropAnimatable).Member<&XVolumeBox::zSize_>(),
    };
    static const XVolumeBoxProperties properties(XVolumeObject::Properties(), kRows);
    return properties;
}

}  // namespace YRT
