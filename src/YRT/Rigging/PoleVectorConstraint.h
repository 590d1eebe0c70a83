#pragma once

#include <YRT/Rigging/PointConstraint.h>

namespace YRT {

/// Points an IK handle's pole vector at the targets.
class XPoleVectorConstraint final
    : public NodeClass<XPoleVectorConstraint, XPointConstraint, XFn::kPoleVectorConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XMat44& GetPivotSpace() const { return pivotSpace_; }
    void SetPivotSpace(const XMat44& value) { pivotSpace_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XMat44 pivotSpace_;
};

using XPoleVectorConstraintProperties = ClassProperties<XPoleVectorConstraint>;

}  // namespace YRT
