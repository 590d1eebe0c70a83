#include <YRT/Geometry/Camera.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XCamera::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCamera::aspect_>("aspect"),
        Member<&XCamera::near_>("near"),
        Member<&XCamera::far_>("far"),
        Member<&XCamera::horizAspect_>("horiz_aspect"),
        Member<&XCamera::vertAspect_>("vert_aspect"),
    };
    return kFields;
}

const XBaseProperties& XCamera::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "aspect", kPropAnimatable).Member<&XCamera::aspect_>(),
        Property<float>(2, "near", kPropAnimatable).Member<&XCamera::near_>(),
        Property<float>(3, "far", kPropAnimatable).Member<&XCamera::far_>(),
        Property<float>(4, "horiz_aspect", kPropAnimatable).Member<&XCamera::horizAspect_>(),
        Property<float>(5, "vert_aspect", kPropAnimatable).Member<&XCamera::vertAspect_>(),
    };
    static const XCameraProperties properties(XShape::Properties(), kRows);
    return properties;
}

}  // namespace YRT
