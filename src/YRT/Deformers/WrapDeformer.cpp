#include <YRT/Deformers/WrapDeformer.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XWrapDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XWrapDeformer::dropoff_>("dropoff"),
        Member<&XWrapDeformer::smoothness_>("smoothness"),
        Member<&XWrapDeformer::weightThreshold_>("weight_threshold"),
        Member<&XWrapDeformer::maxDistance_>("max_distance"),
        Member<&XWrapDeformer::influenceType_>("influence_type"),
        Member<&XWrapDeformer::nurbsSamples_>("nurbs_samples"),
        Member<&XWrapDeformer::driverGeometry_>("driver_geometry"),
    };
    return kFields;
}

const XBaseProperties& XWrapDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "dropoff", kPropAnimatable).Member<&XWrapDeformer::dropoff_>(),
        Property<float>(4, "smoothness", kPropAnimatable).Member<&XWrapDeformer::smoothness_>(),
        Property<float>(5, "weight_threshold", kPropAnimatable).Member<&XWrapDeformer::weightThreshold_>(),
        Property<float>(6, "max_distance", kPropAnimatable).Member<&XWrapDeformer::maxDistance_>(),
        Property<std::int32_t>(7, "influence_type").Member<&XWrapDeformer::influenceType_>(),
        Property<std::int32_t>(8, "nurbs_samples").Member<&XWrapDeformer::nurbsSamples_>(),
        Property<XBase*>(9, "driver_geometry", 0, kGeometry)
            .Get<&XWrapDeformer::GetDriverGeometry>()
            .Set<&XWrapDeformer::SetDriverGeometry>(),
    };
    static const XWrapDeformerProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

bool XWrapDeformer::NodeDeath(XNodeId id) {
    if (driverGeometry_ == id) driverGeometry_ = 0;
    return XDeformer::NodeDeath(id);
}

}  // namespace YRT
