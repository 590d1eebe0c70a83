#include <YRT/Deformers/JiggleDeformer.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XJiggleDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XJiggleDeformer::enable_>("enable"),
        Member<&XJiggleDeformer::ignoreTransform_>("ignore_transform"),
        Member<&XJiggleDeformer::forceAlongNormal_>("force_along_normal"),
        Member<&XJiggleDeformer::forceOnTangent_>("force_on_tangent"),
        Member<&XJiggleDeformer::motionMultiplier_>("motion_multiplier"),
        Member<&XJiggleDeformer::stiffness_>("stiffness"),
        Member<&XJiggleDeformer::damping_>("damping"),
        Member<&XJiggleDeformer::jiggleWeight_>("jiggle_weight"),
        Member<&XJiggleDeformer::directionBias_>("direction_bias"),
        Member<&XJiggleDeformer::pointIndices_>("point_indices", InlineList{}),
    };
    return kFields;
}

const XBaseProperties& XJiggleDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "motion_multiplier", kPropAnimatable)
            .Member<&XJiggleDeformer::motionMultiplier_>(),
        Property<float>(4, "force_along_normal", kPropAnimatable)
            .Member<&XJiggleDeformer::forceAlongNormal_>(),
        Property<float>(5, "force_on_tangent", kPropAnimatable).Member<&XJiggleDeformer::forceOnTangent_>(),
        Property<float>(6, "stiffness", kPropAnimatable).Member<&XJiggleDeformer::stiffness_>(),
        Property<float>(7, "damping", kPropAnimatable).Member<&XJiggleDeformer::damping_>(),
        Property<float>(8, "jiggle_weight", kPropAnimatable).Member<&XJiggleDeformer::jiggleWeight_>(),
        Property<float>(9, "direction_bias", kPropAnimatable).Member<&XJiggleDeformer::directionBias_>(),
        Property<XIndexArray>(10, "point_indices").Member<&XJiggleDeformer::pointIndices_>(),
        Property<bool>(11, "ignore_transform").Member<&XJiggleDeformer::ignoreTransform_>(),
        Property<bool>(12, "enable").Member<&XJiggleDeformer::enable_>(),
    };
    static const XJiggleDeformerProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
