#include <YRT/Math/Quat.h>

#include <cmath>

namespace YRT {

void XQuat::FromAxisAngle(const XVec3& axis, float angle) {
    XVec3 unit;
    unit.Normalise(axis);
    const float half = angle * 0.5f;
    const float sine = std::sin(half);
    *this = {sine * unit.x, sine * unit.y, sine * unit.z, std::cos(half)};
}

void XQuat::Multiply(const XQuat& a, const XQuat& b) {
    *this = {
        b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y,
        b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
        b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w,
        b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z,
    };
}

void XQuat::Slerp(const XQuat& a, const XQuat& b, float t) {
    constexpr float kAlmostOne = 0.999999f;
    constexpr float kMinAngle = 0.0001f;  // Below it, the arc is taken as a straight line.

    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float cosine = std::abs(dot);
    const float angle = std::acos(cosine > 1 ? kAlmostOne : cosine);
    const auto weigh = [angle](float part) {
        return angle < kMinAngle ? part : std::sin(part * angle) / std::sin(angle);
    };
    const float ofA = weigh(1 - t);
    const float ofB = dot < 0 ? -weigh(t) : weigh(t);
    *this = {ofA * a.x + ofB * b.x, ofA * a.y + ofB * b.y, ofA * a.z + ofB * b.z, ofA * a.w + ofB * b.w};
}

XMat44& XQuat::ToMatrix(XMat44& out) const {
    out = {{
        {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0},
        {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0},
        {2 * (x * z + y * w), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0},
        {0, 0, 0, 1},
    }};
    return out;
}

}  // namespace YRT
