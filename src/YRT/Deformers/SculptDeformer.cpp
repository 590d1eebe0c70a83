#include <YRT/Deformers/SculptDeformer.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XSculptDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XSculptDeformer::mode_>("mode"),
        Member<&XSculptDeformer::insideMode_>("inside_mode"),
        Member<&XSculptDeformer::maximumDisplacement_>("maximum_displacement"),
        Member<&XSculptDeformer::dropoffType_>("dropoff_type"),
        Member<&XSculptDeformer::dropoffDistance_>("dropoff_distance"),
        Member<&XSculptDeformer::startPosition_>("start_position"),
        Member<&XSculptDeformer::sculptObject_>("sculpt_object"),
        Member<&XSculptDeformer::startObject_>("start_object"),
    };
    return kFields;
}

const XBaseProperties& XSculptDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(3, "max_displacement", kPropAnimatable)
            .Member<&XSculptDeformer::maximumDisplacement_>(),
        Property<XVec3>(4, "start_position", kPropAnimatable).Member<&XSculptDeformer::startPosition_>(),
        Property<float>(5, "dropoff_distance", kPropAnimatable).Member<&XSculptDeformer::dropoffDistance_>(),
        Property<std::int32_t>(6, "mode").Member<&XSculptDeformer::mode_>(),
        Property<std::int32_t>(7, "inside_mode").Member<&XSculptDeformer::insideMode_>(),
        Property<std::int32_t>(8, "dropoff_type").Member<&XSculptDeformer::dropoffType_>(),
        Property<XBase*>(9, "sculpt_object", 0, kShape)
            .Get<&XSculptDeformer::GetSculptObject>()
            .Set<&XSculptDeformer::SetSculptObject>(),
        Property<XBase*>(10, "start_object", 0, kShape)
            .Get<&XSculptDeformer::GetStartObject>()
            .Set<&XSculptDeformer::SetStartObject>(),
    };
    static const XSculptDeformerProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

bool XSculptDeformer::SetSculptObject(const XBase* sphere) {
    if (SetLink(sculptObject_, sphere, kVolumeSphere)) return true;
    LogError("Sculpt object for a sculpt deformer needs to be of type XVolumeSphere");
    return false;
}

bool XSculptDeformer::SetStartObject(const XBase* shape) {
    if (SetLink(startObject_, shape, kShape)) return true;
    LogError("Locator for a start object needs to be of type XLocator");
    return false;
}

}  // namespace YRT
