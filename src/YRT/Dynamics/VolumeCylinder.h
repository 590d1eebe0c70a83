#pragma once

#include <YRT/Dynamics/VolumeObject.h>

namespace YRT {

/// The volume of a cylinder.
class XVolumeCylinder final : public NodeClass<XVolumeCylinder, XVolumeObject, XFn::kVolumeCylinder> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float GetHeight() const { return height_; }
    void SetHeight(float height) { height_ = height; }

private:
    friend NodeClass;
    static FieldList Fields();

    float radius_ = 1;
    float height_ = 1;
};

using XVolumeCylinderProperties = ClassProperties<XVolumeCylinder>;

}  // namespace YRT
