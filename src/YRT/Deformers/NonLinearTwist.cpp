#include <YRT/Deformers/NonLinearTwist.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearTwist::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearTwist::lowBound_>("low_bound"),
        Member<&XNonLinearTwist::highBound_>("high_bound"),
        Member<&XNonLinearTwist::startAngle_>("start_angle"),
        Member<&XNonLinearTwist::endAngle_>("end_angle"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearTwist::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "low_bound", kPropAnimatable).Member<&XNonLinearTwist::lowBound_>(),
        Property<float>(5, "high_bound", kPropAnimatable).Member<&XNonLinearTwist::highBound_>(),
        Property<float>(6, "start_angle", kPropAnimatable).Member<&XNonLinearTwist::startAngle_>(),
        Property<float>(7, "end_angle", kPropAnimatable).Member<&XNonLinearTwist::endAngle_>(),
    };
    static const XNonLinearTwistProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
