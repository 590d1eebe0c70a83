#include <YRT/Deformers/NonLinearSquash.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearSquash::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearSquash::lowBound_>("low_bound"),
        Member<&XNonLinearSquash::highBound_>("high_bound"),
        Member<&XNonLinearSquash::startSmoothness_>("start_smoothness"),
        Member<&XNonLinearSquash::endSmoothness_>("end_smoothness"),
        Member<&XNonLinearSquash::maxExpandPos_>("max_expand_pos"),
        Member<&XNonLinearSquash::expand_>("expand"),
        Member<&XNonLinearSquash::factor_>("factor"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearSquash::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "low_bound", kPropAnimatable).Member<&XNonLinearSquash::lowBound_>(),
        Property<float>(5, "high_bound", kPropAnimatable).Member<&XNonLinearSquash::highBound_>(),
        Property<float>(6, "start_smoothness", kPropAnimatable).Member<&XNonLinearSquash::startSmoothness_>(),
        Property<float>(7, "end_smoothness", kPropAnimatable).Member<&XNonLinearSquash::endSmoothness_>(),
        Property<float>(8, "expand", kPropAnimatable).Member<&XNonLinearSquash::expand_>(),
        Property<float>(9, "factor", kPropAnimatable).Member<&XNonLinearSquash::factor_>(),
        Property<float>(10, "max_expand_position", kPropAnimatable)
            .Member<&XNonLinearSquash::maxExpandPos_>(),
    };
    static const XNonLinearSquashProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
