#include <YRT/Shading/Specular.h>

#include <YRT/Shading/OldMaterial.h>
#include <YRT/Shading/ShadingRows.h>

namespace YRT {

FieldList XSpecular::Fields() {
    static constexpr Field kFields[] = {
        MaterialInput<&XSpecular::specular_>(),
        CopiedMember<&XSpecular::shininess_>(),
    };
    return kFields;
}

const XBaseProperties& XSpecular::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        InputColour<&XSpecular::specular_>(8, "specular"),
        Property<float>(9, "shininess", kPropAnimatable).Member<&XSpecular::shininess_>(),
    };
    static const XSpecularProperties properties(XLambert::Properties(), kRows);
    return properties;
}

void XSpecular::ListInputs(InputList& inputs) {
    XLambert::ListInputs(inputs);
    inputs.push_back(&specular_);
}

void XSpecular::KeepOldValues(const OldMaterial& old) {
    XLambert::KeepOldValues(old);
    specular_ = old.specular;
    shininess_ = old.shininess;
}

}  // namespace YRT
