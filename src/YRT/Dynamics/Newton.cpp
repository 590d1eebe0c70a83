#include <YRT/Dynamics/Newton.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNewton::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNewton::minDistance_>("min_distance"),
    };
    return kFields;
}

const XBaseProperties& XNewton::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(67, "min_distance", kPropAnimatable).Member<&XNewton::minDistance_>(),
    };
    static const XNewtonProperties properties(XField::Properties(), kRows);
    return properties;
}

}  // namespace YRT
