#pragma once

#include <YRT/Dynamics/CollisionObject.h>

namespace YRT {

/// A sphere to collide with.
class XCollisionSphere final : public NodeClass<XCollisionSphere, XCollisionObject, XFn::kCollisionSphere> {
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

using XCollisionSphereProperties = ClassProperties<XCollisionSphere>;

}  // namespace YRT
