#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Gives a transform the position of the targets.
class XPointConstraint : public NodeClass<XPointConstraint, XConstraint, XFn::kPointConstraint> {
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

using XPointConstraintProperties = ClassProperties<XPointConstraint>;

}  // namespace YRT
