#include "importer/Animation/EulerPath.h"

#include <maya/MVector.h>

#include <cmath>

namespace YRT::Importer {

void QuaternionToEuler(const XQuat& rotation, float& x, float& y, float& z) {
    constexpr float kGimbalLock = 0.0016f;  // the cosine of y
    const XQuat& q = rotation;
    const float squaredLength = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const float s = squaredLength > 0 ? 2 / squaredLength : 0;
    const float xs = q.x * s, ys = q.y * s, zs = q.z * s;
    const float xx = xs * q.x, yy = ys * q.y, zz = zs * q.z;
    const float xy = ys * q.x, xz = zs * q.x, yz = zs * q.y;
    const float wx = xs * q.w, wy = ys * q.w, wz = zs * q.w;

    const float m00 = 1 - (yy + zz), m01 = xy + wz, m02 = xz - wy;
    const float m11 = 1 - (xx + zz), m12 = yz + wx;
    const float m21 = yz - wx, m22 = 1 - (xx + yy);

    const auto angle = [](double sine, double cosine) {
        return static_cast<float>(std::atan2(sine, cosine));
    };
    const float cosY = std::sqrt(m00 * m00 + m01 * m01);
    const bool locked = cosY <= kGimbalLock;
    x = locked ? angle(-m21, m11) : angle(m12, m22);
    y = angle(-m02, cosY);
    z = locked ? 0 : angle(m01, m00);
}

MEulerRotation EulerPath::Next(const XQuat& rotation) {
    MEulerRotation angles = AnglesOf(rotation);
    if (last_) angles.setToClosestSolution(LeaningTowards(rotation));
    // One broken rotation must not spoil those after it.
    if (std::isfinite(angles.x + angles.y + angles.z)) last_ = Step{rotation, angles};
    return angles;
}

MEulerRotation EulerPath::AnglesOf(const XQuat& rotation) const {
    float x = 0, y = 0, z = 0;
    QuaternionToEuler(rotation, x, y, z);
    const MEulerRotation angles(x, y, z);
    return order_ == angles.order ? angles : angles.reorder(order_);
}

/// The last angles, moved a hair along the arc to `rotation`. A steady spin is thinned to keys half a turn
/// apart, where both ways round are equally near: this picks the way that the dropped samples went.
MEulerRotation EulerPath::LeaningTowards(const XQuat& rotation) const {
    constexpr double kLean = 0.001;
    XQuat halfway;
    halfway.Slerp(last_->rotation, rotation, 0.5f);
    const MVector from = last_->angles.asVector();
    const MVector to = AnglesOf(halfway).closestSolution(last_->angles).asVector();
    return {from + (to - from) * kLean, order_};
}

}  // namespace YRT::Importer
