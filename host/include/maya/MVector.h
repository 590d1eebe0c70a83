#pragma once

#include <maya/detail/Vector.h>

class MFloatPoint;
class MFloatVector;
class MMatrix;
class MPoint;
class MQuaternion;

class MVector : public host::Vector<MVector, double> {
public:
    static constexpr double kTol = 1e-10;
    static const MVector zero, one, xAxis, yAxis, zAxis;

    MVector() = default;
    MVector(double xx, double yy, double zz = 0) : Vector(xx, yy, zz) {}
    MVector(const double v[3]) : Vector(v[0], v[1], v[2]) {}
    MVector(const float v[3]) : Vector(v[0], v[1], v[2]) {}
    MVector(const MFloatVector& v);
    MVector(const MFloatPoint& point);
    MVector(const MPoint& point);

    using Vector::operator*;
    using Vector::operator*=;
    /// As a row vector and a direction: the matrix's translation has no effect.
    MVector operator*(const MMatrix& matrix) const;
    MVector& operator*=(const MMatrix& matrix) { return *this = *this * matrix; }
    MVector transformAsNormal(const MMatrix& matrix) const;
};
