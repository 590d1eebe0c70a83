#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// The base of the shapes that a solver collides with. Only the binary form holds its two values.
class XCollisionObject : public NodeClass<XCollisionObject, XShape, XFn::kCollisionObject> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetGravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    float GetMass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }

private:
    friend NodeClass;
    static FieldList Fields();

    float gravityScale_ = 1;
    float mass_ = 1;
};

using XCollisionObjectProperties = ClassProperties<XCollisionObject>;

}  // namespace YRT
