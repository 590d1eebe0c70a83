#include <maya/MTransformationMatrix.h>

#include <initializer_list>

namespace {

MStatus CheckSpace(MSpace::Space space) {
    return space > MSpace::kInvalid && space < MSpace::kLast ? MS::kSuccess : MS::kInvalidParameter;
}

MVector ReadFactor(const MVector& factor, MSpace::Space space, MStatus* status) {
    if (status) *status = CheckSpace(space);
    return factor;
}

MStatus WriteFactor(MVector& factor, const MVector& value, MSpace::Space space) {
    const MStatus status = CheckSpace(space);
    if (status) factor = value;
    return status;
}

bool IsRotationOrder(MTransformationMatrix::RotationOrder order) {
    return order > MTransformationMatrix::kInvalid && order < MTransformationMatrix::kLast;
}

MEulerRotation::RotationOrder ToEulerOrder(MTransformationMatrix::RotationOrder order) {
    return static_cast<MEulerRotation::RotationOrder>(order - MTransformationMatrix::kXYZ);
}

MVector RowOf(const MMatrix& matrix, unsigned row) { return matrix[row]; }

MMatrix FromRows(const MVector& x, const MVector& y, const MVector& z) {
    MMatrix result;
    x.get(result[0]);
    y.get(result[1]);
    z.get(result[2]);
    return result;
}

/// `linear` applied about a pivot, then an offset.
MMatrix AboutPivot(MMatrix linear, const MVector& pivot, const MVector& offset) {
    (pivot - pivot * linear + offset).get(linear[3]);
    return linear;
}

/// A unit vector at right angles to both, also when they are zero or parallel.
MVector Perpendicular(const MVector& a, const MVector& b) {
    const MVector& longer = a.length() >= b.length() ? a : b;
    for (const MVector& candidate : {a ^ b, longer ^ MVector(0, 0, 1), longer ^ MVector(0, 1, 0)}) {
        if (candidate.length() > 0) return candidate.normal();
    }
    return {1, 0, 0};
}

}  // namespace

const MTransformationMatrix MTransformationMatrix::identity;

MTransformationMatrix::MTransformationMatrix(const MMatrix& matrix) : translation_(RowOf(matrix, 3)) {
    // Gram-Schmidt on the rows. An axis that is scaled to nothing takes its direction from the others.
    const MVector rowX = RowOf(matrix, 0), rowY = RowOf(matrix, 1), rowZ = RowOf(matrix, 2);
    const MVector x = rowX.length() > 0 ? rowX.normal() : Perpendicular(rowY, rowZ);
    const MVector restY = rowY - x * (rowY * x);
    const MVector y =
        restY.length() > MVector::kTol * rowY.length() ? restY.normal() : Perpendicular(rowZ, x);
    const MVector z = x ^ y;

    const auto ratio = [](double part, double scale) { return scale != 0 ? part / scale : 0; };
    scale_ = {rowX * x, rowY * y, rowZ * z};
    shear_ = {ratio(rowY * x, scale_.y), ratio(rowZ * x, scale_.z), ratio(rowZ * y, scale_.z)};
    rotation_ = FromRows(x, y, z);
}

MMatrix MTransformationMatrix::asScaleMatrix() const {
    const MMatrix scaleAndShear = FromRows({scale_.x, 0, 0}, MVector(shear_.x, 1, 0) * scale_.y,
                                           MVector(shear_.y, shear_.z, 1) * scale_.z);
    return AboutPivot(scaleAndShear, scalePivot_, scalePivotTranslation_);
}

MMatrix MTransformationMatrix::asRotateMatrix() const {
    return asScaleMatrix() *
           AboutPivot((rotationOrientation_ * rotation()).asMatrix(), rotatePivot_, rotatePivotTranslation_);
}

MMatrix MTransformationMatrix::asMatrix() const {
    MMatrix result = asRotateMatrix();
    (RowOf(result, 3) + translation_).get(result[3]);
    return result;
}

MStatus MTransformationMatrix::getScale(double scale[3], MSpace::Space space) const {
    scale_.get(scale);
    return CheckSpace(space);
}

MStatus MTransformationMatrix::getShear(double shear[3], MSpace::Space space) const {
    shear_.get(shear);
    return CheckSpace(space);
}

MStatus MTransformationMatrix::setScale(const double scale[3], MSpace::Space space) {
    return WriteFactor(scale_, scale, space);
}
MStatus MTransformationMatrix::setShear(const double shear[3], MSpace::Space space) {
    return WriteFactor(shear_, shear, space);
}

MStatus MTransformationMatrix::setTranslation(const MVector& translation, MSpace::Space space) {
    return WriteFactor(translation_, translation, space);
}

MStatus MTransformationMatrix::setRotation(const double angles[3], RotationOrder order) {
    if (!IsRotationOrder(order)) return MS::kInvalidParameter;
    rotation_ = MEulerRotation(MVector(angles), ToEulerOrder(order));
    return MS::kSuccess;
}

MTransformationMatrix& MTransformationMatrix::setRotationOrientation(const MQuaternion& orientation) {
    rotationOrientation_ = orientation;
    return *this;
}

MStatus MTransformationMatrix::setScalePivot(const MPoint& pivot, MSpace::Space space, bool balance) {
    const MVector before = RowOf(asScaleMatrix(), 3);
    const MStatus status = WriteFactor(scalePivot_, pivot, space);
    if (balance) scalePivotTranslation_ += before - RowOf(asScaleMatrix(), 3);
    return status;
}

MStatus MTransformationMatrix::setRotatePivot(const MPoint& pivot, MSpace::Space space, bool balance) {
    const MVector before = RowOf(asRotateMatrix(), 3);
    const MStatus status = WriteFactor(rotatePivot_, pivot, space);
    if (balance) rotatePivotTranslation_ += before - RowOf(asRotateMatrix(), 3);
    return status;
}

MVector MTransformationMatrix::scalePivotTranslation(MSpace::Space space, MStatus* status) const {
    return ReadFactor(scalePivotTranslation_, space, status);
}
MVector MTransformationMatrix::rotatePivotTranslation(MSpace::Space space, MStatus* status) const {
    return ReadFactor(rotatePivotTranslation_, space, status);
}
MStatus MTransformationMatrix::setScalePivotTranslation(const MVector& translation, MSpace::Space space) {
    return WriteFactor(scalePivotTranslation_, translation, space);
}
MStatus MTransformationMatrix::setRotatePivotTranslation(const MVector& translation, MSpace::Space space) {
    return WriteFactor(rotatePivotTranslation_, translation, space);
}
