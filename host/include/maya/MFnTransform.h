#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MTransformationMatrix.h>

/// A transform. Only its translation, rotation and pivots can be had in world space, and only through a
/// path. Limits are kept, but hold nothing back.
class MFnTransform : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnTransform, MFn::kTransform);

    // clang-format off
    enum LimitType {
        kScaleMinX, kScaleMaxX, kScaleMinY, kScaleMaxY, kScaleMinZ, kScaleMaxZ,
        kShearMinXY, kShearMaxXY, kShearMinXZ, kShearMaxXZ, kShearMinYZ, kShearMaxYZ,
        kRotateMinX, kRotateMaxX, kRotateMinY, kRotateMaxY, kRotateMinZ, kRotateMaxZ,
        kTranslateMinX, kTranslateMaxX, kTranslateMinY, kTranslateMaxY, kTranslateMinZ, kTranslateMaxZ,
    };
    // clang-format on

    MObject create(const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);

    MTransformationMatrix transformation(MStatus* status = nullptr) const;

    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setTranslation(const MVector& translation, MSpace::Space space);
    MStatus getScale(double scale[3]) const;
    MStatus setScale(const double scale[3]);
    MStatus getShear(double shear[3]) const;
    MStatus setShear(const double shear[3]);

    MStatus getRotation(MQuaternion& rotation, MSpace::Space space = MSpace::kTransform) const;
    /// Gives the node that orientation, as angles in the node's own rotation order.
    MStatus setRotation(const MQuaternion& rotation, MSpace::Space space = MSpace::kTransform);
    MTransformationMatrix::RotationOrder rotationOrder(MStatus* status = nullptr) const;
    /// With `reorder` the orientation stays and the angles change; without it, the other way round.
    MStatus setRotationOrder(MTransformationMatrix::RotationOrder order, bool reorder);
    MQuaternion rotateOrientation(MSpace::Space space, MStatus* status = nullptr) const;
    /// Here and below, `balance` makes up for the change elsewhere, so that the matrix stays as it is.
    MStatus setRotateOrientation(const MQuaternion& orientation, MSpace::Space space, bool balance);

    MPoint scalePivot(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setScalePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MPoint rotatePivot(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setRotatePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MVector scalePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setScalePivotTranslation(const MVector& translation, MSpace::Space space);
    MVector rotatePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setRotatePivotTranslation(const MVector& translation, MSpace::Space space);

    /// Shear has no limits: those kinds fail.
    bool isLimited(LimitType type, MStatus* status = nullptr) const;
    MStatus enableLimit(LimitType type, bool enabled);
    double limitValue(LimitType type, MStatus* status = nullptr) const;
    /// Does not switch the limit on.
    MStatus setLimit(LimitType type, double value);
};
