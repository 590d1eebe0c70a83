#pragma once

#include <YRT/Math/Mat44.h>
#include <YRT/Math/Vec.h>

namespace YRT {

/// A rotation, the identity by default. No operation normalises it, and any argument may be the target.
struct XQuat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Becomes the rotation by `angle` radians about `axis`. An axis too short to normalise counts as
    /// zero, which gives a quaternion that is not of unit length.
    void FromAxisAngle(const XVec3& axis, float angle);
    /// Becomes the rotation `a` followed by the rotation `b`.
    void Multiply(const XQuat& a, const XQuat& b);
    /// Becomes the rotation at the fraction `t` of the shorter arc from `a` to `b`.
    void Slerp(const XQuat& a, const XQuat& b, float t);
    /// Writes all 16 elements of `out` and returns it.
    XMat44& ToMatrix(XMat44& out) const;

    friend constexpr bool operator==(const XQuat&, const XQuat&) = default;
};

}  // namespace YRT
