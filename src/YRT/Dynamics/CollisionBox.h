#pragma once

#include <YRT/Dynamics/CollisionObject.h>

namespace YRT {

/// A box to collide with.
class XCollisionBox final : public NodeClass<XCollisionBox, XCollisionObject, XFn::kCollisionBox> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetXSize() const { return xSize_; }
    void SetXSize(float size) { xSize_ = size; }
    float GetYSize() const { return ySize_; }
    void SetYSize(float size) { ySize_ = size; }
    float GetZSize() const { return zSize_; }
    void SetZSize(float size) { zSize_ = size; }

private:
    friend NodeClass;
    static FieldList Fields();

    float xSize_ = 1;
    float ySize_ = 1;
    float zSize_ = 1;
};

using XCollisionBoxProperties = ClassProperties<XCollisionBox>;

}  // namespace YRT
