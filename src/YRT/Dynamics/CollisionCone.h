#pragma once

#include <YRT/Dynamics/CollisionObject.h>

namespace YRT {

/// A cone to collide with.
class XCollisionCone final : public NodeClass<XCollisionCone, XCollisionObject, XFn::kCollisionCone> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// In radians.
    float GetAngle() const { return angle_; }
    void SetAngle(float angle) { angle_ = angle; }
    float GetCap() const { return cap_; }
    void SetCap(float cap) { cap_ = cap; }

private:
    friend NodeClass;
    static FieldList Fields();

    float angle_ = 0.785398f;
    float cap_ = 1;
};

using XCollisionConeProperties = ClassProperties<XCollisionCone>;

}  // namespace YRT
