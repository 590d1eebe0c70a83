#include <YRT/Dynamics/Uniform.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XUniform::Fields() {
    static constexpr Field kFields[] = {
        Member<&XUniform::direction_>("direction"),
    };
    return kFields;
}

const XBaseProperties& XUniform::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(67, "direction", kPropAnimatable).Member<&XUniform::direction_>(),
    };
    static const XUniformProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
