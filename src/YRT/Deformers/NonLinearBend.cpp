#include <YRT/Deformers/NonLinearBend.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearBend::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearBend::lowBound_>("low_bound"),
        Member<&XNonLinearBend::highBound_>("high_bound"),
        Member<&XNonLinearBend::curvature_>("curvature"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearBend::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "low_bound", kPropAnimatable).Member<&XNonLinearBend::lowBound_>(),
        Property<float>(5, "high_bound", kPropAnimatable).Member<&XNonLinearBend::highBound_>(),
        Property<float>(6, "curvature", kPropAnimatable).Member<&XNonLinearBend::curvature_>(),
    };
    static const XNonLinearBendProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
