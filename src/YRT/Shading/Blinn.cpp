#include <YRT/Shading/Blinn.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XBlinn::Fields() {
    static constexpr Field kFields[] = {
        Member<&XBlinn::eccentricity_>("eccentricity"),
        Member<&XBlinn::specularRollOff_>("specular_roll_off"),
    };
    return kFields;
}

const XBaseProperties& XBlinn::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(10, "eccentricity", kPropAnimatable).Member<&XBlinn::eccentricity_>(),
        Property<float>(11, "specular_roll_off", kPropAnimatable).Member<&XBlinn::specularRollOff_>(),
    };
    static const XBlinnProperties properties(XSpecular::Properties(), kRows);
    return properties;
}

bool XBlinn::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    DeriveShininess();
    return true;
}

bool XBlinn::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (!io.IsMeasuring()) DeriveShininess();
    return true;
}

void XBlinn::DeriveShininess() {
    constexpr float kShininessWithoutEccentricity = 90;
    shininess_ = (1 - eccentricity_) * kShininessWithoutEccentricity;
}

}  // namespace YRT
