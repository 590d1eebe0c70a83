#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Gives a transform the scale of the targets. Its offset starts at 0 0 0, like those of the other kinds.
class XScaleConstraint final : public NodeClass<XScaleConstraint, XConstraint, XFn::kScaleConstraint> {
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

using XScaleConstraintProperties = ClassProperties<XScaleConstraint>;

}  // namespace YRT
