#include <YRT/Shading/PhongE.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XPhongE::Fields() {
    static constexpr Field kFields[] = {
        Member<&XPhongE::highlightSize_>("highlight_size"),
        Member<&XPhongE::roughness_>("roughness"),
    };
    return kFields;
}

const XBaseProperties& XPhongE::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(10, "highlight_size", kPropAnimatable).Member<&XPhongE::highlightSize_>(),
        Property<float>(11, "roughness", kPropAnimatable).Member<&XPhongE::roughness_>(),
    };
    static const XPhongEProperties properties(XSpecular::Properties(), kRows);
    return properties;
}

}  // namespace YRT
