#pragma once

#include <maya/MStatus.h>

#include <cmath>

namespace host {

/// The arithmetic that MVector and MFloatVector share. `*` is the dot product and `^` the cross product.
template <class Self, class T>
class Vector {
public:
    T x = 0, y = 0, z = 0;

    T& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : z; }
    T operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : z; }
    T operator()(unsigned i) const { return (*this)[i]; }

    Self operator+(const Self& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Self operator-(const Self& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Self operator-() const { return {-x, -y, -z}; }
    Self operator*(T factor) const { return {x * factor, y * factor, z * factor}; }
    Self operator/(T divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend Self operator*(T factor, const Self& v) { return v * factor; }
    T operator*(const Self& v) const { return x * v.x + y * v.y + z * v.z; }
    Self operator^(const Self& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    Self& operator+=(const Self& v) { return AsSelf() = *this + v; }
    Self& operator-=(const Self& v) { return AsSelf() = *this - v; }
    Self& operator*=(T factor) { return AsSelf() = *this * factor; }
    Self& operator/=(T divisor) { return AsSelf() = *this / divisor; }
    friend bool operator==(const Self& a, const Self& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    T length() const { return std::sqrt(x * x + y * y + z * z); }
    /// The zero vector stays as it is.
    Self normal() const {
        const T size = length();
        return size > 0 ? *this / size : Self(x, y, z);
    }
    MStatus normalize() {
        AsSelf() = normal();
        return MS::kSuccess;
    }
    T angle(const Self& v) const { return std::atan2((*this ^ v).length(), *this * v); }
    bool isEquivalent(const Self& v, T tolerance = Self::kTol) const {
        return (*this - v).length() <= tolerance;
    }
    MStatus get(T destination[3]) const {
        for (unsigned i = 0; i < 3; ++i) destination[i] = (*this)[i];
        return MS::kSuccess;
    }

protected:
    Vector() = default;
    Vector(T xx, T yy, T zz) : x(xx), y(yy), z(zz) {}

private:
    Self& AsSelf() { return static_cast<Self&>(*this); }
};

}  // namespace host
