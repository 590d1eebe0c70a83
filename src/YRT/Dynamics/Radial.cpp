#include <YRT/Dynamics/Radial.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XRadial::Fields() {
    static constexpr Field kFields[] = {
        Member<&XRadial::radialType_>("radial_type"),
    };
    return kFields;
}

const XBaseProperties& XRadial::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(67, "radial_type", kPropAnimatable).Member<&XRadial::radialType_>(),
    };
    static const XRadialProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
