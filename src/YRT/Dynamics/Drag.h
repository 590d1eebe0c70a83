#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that slows particles, in all directions or along one.
class XDrag final : public NodeClass<XDrag, XField, XFn::kDrag> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }
    bool GetUseDirection() const { return useDirection_; }
    void SetUseDirection(bool value) { useDirection_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 direction_{0, 1, 0};
    bool useDirection_ = false;
};

using XDragProperties = ClassProperties<XDrag>;

}  // namespace YRT
