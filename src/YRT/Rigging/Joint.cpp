#include <YRT/Rigging/Joint.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XJoint::Fields() {
    static constexpr Field kFields[] = {
        Member<&XJoint::segmentScaleCompensate_>("segment_scale_compensate").Since(4),
    };
    return kFields;
}

const XBaseProperties& XJoint::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<bool>(56, "segment_scale_compensate").Member<&XJoint::segmentScaleCompensate_>(),
    };
    static const XJointProperties properties(XBone::Properties(), kRows);
    return properties;
}

XMat44 XJoint::ComputeLocalMatrix() const {
    XMat44 rotationOrient, rotation, jointOrient, compensation;
    GetRotationOrient().ToMatrix(rotationOrient);
    GetRotation(false).ToMatrix(rotation);
    GetJointOrient().ToMatrix(jointOrient);
    if (const XBone* parent = GetParent(); parent && segmentScaleCompensate_) {
        compensation.InvertIfFinite(XMat44::Scaling(parent->GetScale(false)));
    }
    return (XMat44::Scaling(GetScale(false)) * rotationOrient) *
           ((rotation * jointOrient) * (compensation * XMat44::Translation(GetTranslate(false))));
}

}  // namespace YRT
