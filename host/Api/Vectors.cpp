#include <maya/MBoundingBox.h>
#include <maya/MFloatPoint.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

#include <algorithm>

const MVector MVector::zero, MVector::one(1, 1, 1);
const MVector MVector::xAxis(1, 0, 0), MVector::yAxis(0, 1, 0), MVector::zAxis(0, 0, 1);
const MPoint MPoint::origin;

MVector::MVector(const MFloatVector& v) : Vector(v.x, v.y, v.z) {}
MVector::MVector(const MFloatPoint& point) : MVector(MPoint(point)) {}
MVector::MVector(const MPoint& point) : Vector(point.x, point.y, point.z) {
    if (point.w != 0) *this /= point.w;
}

MVector MVector::operator*(const MMatrix& matrix) const {
    const MPoint direction = MPoint(x, y, z, 0) * matrix;
    return {direction.x, direction.y, direction.z};
}

MVector MVector::transformAsNormal(const MMatrix& matrix) const {
    return (*this * matrix.inverse().transpose()).normal();
}

MFloatVector::MFloatVector(const MVector& v) : Vector(float(v.x), float(v.y), float(v.z)) {}
MFloatVector::MFloatVector(const MFloatPoint& point) : MFloatVector(MVector(point)) {}
MFloatVector::MFloatVector(const MPoint& point) : MFloatVector(MVector(point)) {}

MPoint::MPoint(const MFloatVector& v) : x(v.x), y(v.y), z(v.z) {}
MPoint::MPoint(const MFloatPoint& point) : x(point.x), y(point.y), z(point.z), w(point.w) {}

MPoint MPoint::operator*(const MMatrix& matrix) const {
    MPoint result;
    for (unsigned i = 0; i < 4; ++i)
        result[i] = x * matrix(0, i) + y * matrix(1, i) + z * matrix(2, i) + w * matrix(3, i);
    return result;
}

MStatus MFloatPoint::setCast(const MPoint& point) {
    *this = {float(point.x), float(point.y), float(point.z), float(point.w)};
    return MS::kSuccess;
}

MBoundingBox::MBoundingBox(const MPoint& corner1, const MPoint& corner2) {
    expand(corner1);
    expand(corner2);
}

void MBoundingBox::expand(const MPoint& point) {
    const MVector position(point);
    for (unsigned i = 0; i < 3; ++i) {
        min_[i] = empty_ ? position[i] : std::min(min_[i], position[i]);
        max_[i] = empty_ ? position[i] : std::max(max_[i], position[i]);
    }
    empty_ = false;
}

void MBoundingBox::expand(const MBoundingBox& box) {
    if (box.empty_) return;
    expand(box.min());
    expand(box.max());
}

void MBoundingBox::transformUsing(const MMatrix& matrix) {
    if (empty_) return;
    MBoundingBox result;
    for (double x : {min_.x, max_.x}) {
        for (double y : {min_.y, max_.y}) {
            for (double z : {min_.z, max_.z}) result.expand(MPoint(x, y, z) * matrix);
        }
    }
    *this = result;
}
