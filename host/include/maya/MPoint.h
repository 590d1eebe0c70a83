#pragma once

#include <maya/MVector.h>

/// A position in homogeneous coordinates.
class MPoint {
public:
    static constexpr double kTol = 1e-10;
    static const MPoint origin;

    double x = 0, y = 0, z = 0, w = 1;

    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0, double ww = 1) : x(xx), y(yy), z(zz), w(ww) {}
    MPoint(const MVector& v) : x(v.x), y(v.y), z(v.z) {}
    MPoint(const MFloatVector& v);
    MPoint(const MFloatPoint& point);

    double& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double operator()(unsigned i) const { return (*this)[i]; }

    MVector operator-(const MPoint& other) const { return MVector(*this) - MVector(other); }
    MPoint operator+(const MVector& v) const { return MVector(*this) + v; }
    MPoint operator-(const MVector& v) const { return MVector(*this) - v; }
    MPoint& operator+=(const MVector& v) { return *this = *this + v; }
    MPoint& operator-=(const MVector& v) { return *this = *this - v; }
    MPoint operator*(double factor) const { return {x * factor, y * factor, z * factor, w}; }
    MPoint operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor, w}; }
    MPoint operator*(const MMatrix& matrix) const;
    MPoint& operator*=(const MMatrix& matrix) { return *this = *this * matrix; }
    bool operator==(const MPoint&) const = default;

    double distanceTo(const MPoint& other) const { return (*this - other).length(); }
    bool isEquivalent(const MPoint& other, double tolerance = kTol) const {
        return distanceTo(other) <= tolerance;
    }
};
