#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that accelerates all particles alike.
class XGravity final : public NodeClass<XGravity, XField, XFn::kGravity> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 direction_{0, -1, 0};
};

using XGravityProperties = ClassProperties<XGravity>;

}  // namespace YRT
