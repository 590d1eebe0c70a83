#include <YRT/Rigging/Bone.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnTransform.h>
#include <maya/MTransformationMatrix.h>

#include <cstdio>
#include <utility>

#include "importer/Builders/Transforms.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr bool kBindPose = true;

constexpr ValueRow<XBone> kBoneValues[] = {
    {"visibility", From<&XBone::GetVisible>},
    {"inheritsTransform", From<&XBone::GetInheritsTransform>},
};

constexpr std::pair<XBone::RotationOrder, MTransformationMatrix::RotationOrder> kBoneRotationOrders[] = {
    {XBone::kXYZ, MTransformationMatrix::kXYZ}, {XBone::kXZY, MTransformationMatrix::kXZY},
    {XBone::kYXZ, MTransformationMatrix::kYXZ}, {XBone::kYZX, MTransformationMatrix::kYZX},
    {XBone::kZXY, MTransformationMatrix::kZXY}, {XBone::kZYX, MTransformationMatrix::kZYX},
};

// clang-format off
constexpr std::pair<XBone::LimitType, MFnTransform::LimitType> kBoneLimits[] = {
    {XBone::kMaxRotateX, MFnTransform::kRotateMaxX},
    {XBone::kMaxRotateY, MFnTransform::kRotateMaxY},
    {XBone::kMaxRotateZ, MFnTransform::kRotateMaxZ},
    {XBone::kMinRotateX, MFnTransform::kRotateMinX},
    {XBone::kMinRotateY, MFnTransform::kRotateMinY},
    {XBone::kMinRotateZ, MFnTransform::kRotateMinZ},
    {XBone::kMaxScaleX, MFnTransform::kScaleMaxX},
    {XBone::kMaxScaleY, MFnTransform::kScaleMaxY},
    {XBone::kMaxScaleZ, MFnTransform::kScaleMaxZ},
    {XBone::kMinScaleX, MFnTransform::kScaleMinX},
    {XBone::kMinScaleY, MFnTransform::kScaleMinY},
    {XBone::kMinScaleZ, MFnTransform::kScaleMinZ},
    {XBone::kMaxTranslateX, MFnTransform::kTranslateMaxX},
    {XBone::kMaxTranslateY, MFnTransform::kTranslateMaxY},
    {XBone::kMaxTranslateZ, MFnTransform::kTranslateMaxZ},
    {XBone::kMinTranslateX, MFnTransform::kTranslateMinX},
    {XBone::kMinTranslateY, MFnTransform::kTranslateMinY},
    {XBone::kMinTranslateZ, MFnTransform::kTranslateMinZ},
};
// clang-format on

/// An order that has no name leaves Maya's.
MStatus ApplyRotationOrder(MFnTransform& fn, const XBone& bone) {
    for (const auto& [stored, order] : kBoneRotationOrders) {
        if (stored == bone.GetRotateOrder()) return Shown(fn.setRotationOrder(order, false));
    }
    return MS::kSuccess;
}

MStatus ApplyPose(MFnTransform& fn, const XBone& bone) {
    const XVec3 &scale = bone.GetScale(kBindPose), &shear = bone.GetShear();
    const double scales[] = {scale.x, scale.y, scale.z}, shears[] = {shear.x, shear.y, shear.z};

    IMPORT_CHECK(fn.setTranslation(ToVector(bone.GetTranslate(kBindPose)), MSpace::kTransform));
    IMPORT_CHECK(fn.setScale(scales));
    // Maya keeps a rotation as angles, which another order would read as another orientation.
    IMPORT_TRY(ApplyRotationOrder(fn, bone));
    IMPORT_CHECK(fn.setRotation(ToQuaternion(bone.GetRotation(kBindPose)), MSpace::kTransform));
    IMPORT_CHECK(fn.setRotateOrientation(ToQuaternion(bone.GetRotationOrient()), MSpace::kTransform, false));
    return Shown(fn.setShear(shears));
}

void ApplyJointOrient(const MObject& joint, const XBone& bone) {
    if (!MFnIkJoint(joint).setOrientation(ToQuaternion(bone.GetJointOrient())))
        std::fputs("[ERROR] failed to set joint orient on bone\n", stderr);
}

MStatus ApplyPivots(MFnTransform& fn, const XBone& bone) {
    IMPORT_CHECK(fn.setRotatePivot(ToPoint(bone.GetRotatePivot()), MSpace::kTransform, false));
    return Shown(fn.setScalePivot(ToPoint(bone.GetScalePivot()), MSpace::kTransform, false));
}

/// The limits get their values, but none is switched on.
MStatus ApplyLimits(MFnTransform& fn, const XBone& bone) {
    for (const auto& [stored, limit] : kBoneLimits) {
        if (bone.HasLimit(stored)) IMPORT_CHECK(fn.setLimit(limit, bone.GetLimit(stored)));
    }
    return MS::kSuccess;
}

}  // namespace

MStatus ApplyTransformValues(const MObject& transform, const XBone& bone) {
    MFnTransform fn;
    IMPORT_CHECK(fn.setObject(transform));
    IMPORT_TRY(ApplyValues(fn, bone, kBoneValues));
    IMPORT_TRY(ApplyPose(fn, bone));
    if (bone.HasFn(XFn::kJoint)) {
        ApplyJointOrient(transform, bone);
    } else {
        IMPORT_TRY(ApplyPivots(fn, bone));
    }
    return ApplyLimits(fn, bone);
}

}  // namespace YRT::Importer
