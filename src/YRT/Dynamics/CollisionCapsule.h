#pragma once

#include <YRT/Dynamics/CollisionObject.h>

namespace YRT {

/// A capsule to collide with.
class XCollisionCapsule final
    : public NodeClass<XCollisionCapsule, XCollisionObject, XFn::kCollisionCapsule> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float GetLength() const { return length_; }
    void SetLength(float length) { length_ = length; }

private:
    friend NodeClass;
    static FieldList Fields();

    float radius_ = 1;
    float length_ = 1;
};

using XCollisionCapsuleProperties = ClassProperties<XCollisionCapsule>;

}  // namespace YRT
