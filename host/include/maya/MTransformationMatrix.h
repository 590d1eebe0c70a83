#pragma once

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MQuaternion.h>

/// A transform's matrix, kept as its factors. In the order applied: scale and shear about the scale pivot,
/// the scale pivot translation, rotation orientation and rotation about the rotate pivot, the rotate pivot
/// translation, the translation. There is no parent here, so every valid space means the same.
class MTransformationMatrix {
public:
    enum RotationOrder { kInvalid, kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX, kLast };

    static const MTransformationMatrix identity;

    MTransformationMatrix() = default;
    /// Splits into scale, shear, rotation and translation. A mirroring matrix gets a negative Z scale.
    MTransformationMatrix(const MMatrix& matrix);

    MMatrix asMatrix() const;
    /// The factors up to and including the scale pivot translation.
    MMatrix asScaleMatrix() const;
    /// The factors up to and including the rotate pivot translation.
    MMatrix asRotateMatrix() const;

    MStatus getScale(double scale[3], MSpace::Space space) const;
    MStatus setScale(const double scale[3], MSpace::Space space);
    MStatus getShear(double shear[3], MSpace::Space space) const;
    MStatus setShear(const double shear[3], MSpace::Space space);
    MStatus setTranslation(const MVector& translation, MSpace::Space space);

    MQuaternion rotation() const { return rotation_.asQuaternion(); }
    MStatus setRotation(const double angles[3], RotationOrder order);
    MTransformationMatrix& setRotationOrientation(const MQuaternion& orientation);

    /// With `balance` the pivot's translation changes too, so that the matrix stays as it is.
    MStatus setScalePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MStatus setRotatePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MVector scalePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MVector rotatePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setScalePivotTranslation(const MVector& translation, MSpace::Space space);
    MStatus setRotatePivotTranslation(const MVector& translation, MSpace::Space space);

private:
    MVector scale_{1, 1, 1};
    MVector shear_;  ///< xy, xz, yz
    MVector scalePivot_, scalePivotTranslation_;
    MQuaternion rotationOrientation_;
    MEulerRotation rotation_;
    MVector rotatePivot_, rotatePivotTranslation_;
    MVector translation_;
};
