#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Turns a transform so that its aim vector points at the targets.
class XAimConstraint : public NodeClass<XAimConstraint, XConstraint, XFn::kAimConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetAimVector() const { return aimVector_; }
    void SetAimVector(const XVec3& value) { aimVector_ = value; }
    const XVec3& GetUpVector() const { return upVector_; }
    void SetUpVector(const XVec3& value) { upVector_ = value; }
    const XVec3& GetOffset() const { return offset_; }
    void SetOffset(const XVec3& value) { offset_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 aimVector_{1, 0, 0};
    XVec3 upVector_{0, 1, 0};
    XVec3 offset_;
};

using XAimConstraintProperties = ClassProperties<XAimConstraint>;

}  // namespace YRT
