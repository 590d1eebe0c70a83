#include <YRT/Dynamics/Vortex.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XVortex::Fields() {
    static constexpr Field kFields[] = {
        Member<&XVortex::axis_>("axis"),
    };
    return kFields;
}

const XBaseProperties& XVortex::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3>(67, "axis", kPropAnimatable).Member<&XVortex::axis_>(),
    };
    static const XVortexProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
