#pragma once

#include <maya/MStatus.h>

class MEulerRotation;
class MMatrix;
class MVector;

/// A rotation. As with matrices, `a * b` applies a first.
class MQuaternion {
public:
    static constexpr double kTol = 1e-10;
    static const MQuaternion identity;

    double x = 0, y = 0, z = 0, w = 1;

    MQuaternion() = default;
    MQuaternion(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}
    MQuaternion(double angle, const MVector& axis);

    /// Takes the upper 3 x 3 for a pure rotation: scale in it is not removed.
    MQuaternion& operator=(const MMatrix& matrix);
    MMatrix asMatrix() const;
    /// In the order XYZ.
    MEulerRotation asEulerRotation() const;

    double& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    MQuaternion operator*(const MQuaternion& right) const;
    MQuaternion& operator*=(const MQuaternion& right) { return *this = *this * right; }
    MQuaternion operator-() const { return {-x, -y, -z, -w}; }
    bool operator==(const MQuaternion&) const = default;

    MQuaternion inverse() const;
    MQuaternion normal() const;
};
