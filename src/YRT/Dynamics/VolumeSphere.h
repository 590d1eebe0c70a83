#pragma once

#include <YRT/Dynamics/VolumeObject.h>

namespace YRT {

/// The volume of a sphere.
class XVolumeSphere final : public NodeClass<XVolumeSphere, XVolumeObject, XFn::kVolumeSphere> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

private:
    friend NodeClass;
    static FieldList Fields();

    float radius_ = 1;
};

using XVolumeSphereProperties = ClassProperties<XVolumeSphere>;

}  // namespace YRT
