#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Gives a transform the orientation of the targets.
class XOrientConstraint final : public NodeClass<XOrientConstraint, XConstraint, XFn::kOrientConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetOffset() const { return offset_; }
    void SetOffset(const XVec3& value) { offset_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 offset_;
};

using XOrientConstraintProperties = ClassProperties<XOrientConstraint>;

}  // namespace YRT
