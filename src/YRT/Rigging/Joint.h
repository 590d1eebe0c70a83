#pragma once

#include <YRT/Rigging/Bone.h>

namespace YRT {

/// A bone of a skeleton. Its matrix uses the joint orient, and neither pivots nor shear.
class XJoint final : public NodeClass<XJoint, XBone, XFn::kJoint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// Whether the parent's scale is taken out of this joint.
    bool GetSegmentScaleCompensate() const { return segmentScaleCompensate_; }
    void SetSegmentScaleCompensate(bool compensate) { segmentScaleCompensate_ = compensate; }

private:
    friend NodeClass;
    static FieldList Fields();

    XMat44 ComputeLocalMatrix() const override;

    bool segmentScaleCompensate_ = true;
};

using XJointProperties = ClassProperties<XJoint>;

}  // namespace YRT
