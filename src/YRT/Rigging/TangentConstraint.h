#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Aligns the aim vector of a transform with the tangent of the target curves.
class XTangentConstraint final : public NodeClass<XTangentConstraint, XConstraint, XFn::kTangentConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetAimVector() const { return aimVector_; }
    void SetAimVector(const XVec3& value) { aimVector_ = value; }
    const XVec3& GetUpVector() const { return upVector_; }
    void SetUpVector(const XVec3& value) { upVector_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 aimVector_{1, 0, 0};
    XVec3 upVector_{0, 1, 0};
};

using XTangentConstraintProperties = ClassProperties<XTangentConstraint>;

}  // namespace YRT
