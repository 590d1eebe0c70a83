#include "importer/YRU/KeyFrames.h"

#include <cmath>

namespace YRU {
namespace {

using YRT::XQuat;
using YRT::XVec2;
using YRT::XVec3;
using YRT::XVec4;

XVec4 AsVector4(const XQuat& q) { return {q.x, q.y, q.z, q.w}; }

bool Alike(float a, float b, float tolerance) { return FloatsEqual(a, b, tolerance); }
bool Alike(const XVec2& a, const XVec2& b, float tolerance) { return Vector2Equal(a, b, tolerance); }
bool Alike(const XVec3& a, const XVec3& b, float tolerance) { return Vector3Equal(a, b, tolerance); }
bool Alike(const XVec4& a, const XVec4& b, float tolerance) { return Vector4Equal(a, b, tolerance); }
bool Alike(const XQuat& a, const XQuat& b, float tolerance) {
    return Vector4Equal(AsVector4(a), AsVector4(b), tolerance);
}

float Slope(float from, float to, float span) { return (to - from) / span; }
XVec2 Slope(const XVec2& from, const XVec2& to, float span) {
    return {Slope(from.x, to.x, span), Slope(from.y, to.y, span)};
}
XVec3 Slope(const XVec3& from, const XVec3& to, float span) {
    const float rate = 1 / span;
    return {(to.x - from.x) * rate, (to.y - from.y) * rate, (to.z - from.z) * rate};
}
XVec4 Slope(const XVec4& from, const XVec4& to, float span) {
    const float rate = 1 / span;
    return {(to.x - from.x) * rate, (to.y - from.y) * rate, (to.z - from.z) * rate, (to.w - from.w) * rate};
}

template <class Value>
struct TimedValue {
    float time;
    const Value& value;
};

/// Whether `b` says nothing that `a` and `c` do not. Keys at one time give no number here, and so all stay.
template <class Value>
bool LiesBetween(TimedValue<Value> a, TimedValue<Value> b, TimedValue<Value> c, float tolerance) {
    return Alike(Slope(a.value, b.value, b.time - a.time), Slope(b.value, c.value, c.time - b.time),
                 tolerance);
}

bool LiesBetween(TimedValue<XQuat> a, TimedValue<XQuat> b, TimedValue<XQuat> c, float tolerance) {
    XQuat onArc;
    onArc.Slerp(a.value, c.value, (b.time - a.time) / (c.time - a.time));
    const XQuat negated{-b.value.x, -b.value.y, -b.value.z, -b.value.w};  // the same rotation
    return Alike(onArc, negated, tolerance) || Alike(onArc, b.value, tolerance);
}

}  // namespace

bool FloatsEqual(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

bool Vector2Equal(const XVec2& a, const XVec2& b, float tolerance) {
    return FloatsEqual(a.x, b.x, tolerance) && FloatsEqual(a.y, b.y, tolerance);
}

bool Vector3Equal(const XVec3& a, const XVec3& b, float tolerance) {
    return Vector2Equal({a.x, a.y}, {b.x, b.y}, tolerance) && FloatsEqual(a.z, b.z, tolerance);
}

bool Vector4Equal(const XVec4& a, const XVec4& b, float tolerance) {
    return Vector3Equal({a.x, a.y, a.z}, {b.x, b.y, b.z}, tolerance) && FloatsEqual(a.w, b.w, tolerance);
}

YRUKeyFrames::YRUKeyFrames(std::uint32_t channel, std::uint32_t numKeys, float start, float end)
    : channel_(channel), times_(numKeys) {
    if (numKeys < 2) return;
    const float step = (end - start) / static_cast<float>(numKeys - 1);
    for (std::uint32_t i = 1; i < numKeys; ++i) times_[i] = static_cast<float>(i) * step;
}

template <class Value, YRT::ValueKind Kind>
void YRUKeyFramesOf<Value, Kind>::Reduce(float tolerance) {
    const std::size_t count = times_.size();
    if (count < 2) return;
    const auto key = [&](std::size_t i) { return TimedValue<Value>{times_[i], values_[i]}; };

    // Each key is held against the last one that was kept and the one that follows it.
    std::size_t kept = 1;
    for (std::size_t i = 1; i < count; ++i) {
        if (i + 1 < count && LiesBetween(key(kept - 1), key(i), key(i + 1), tolerance)) continue;
        times_[kept] = times_[i];
        values_[kept] = values_[i];
        ++kept;
    }
    if (kept == 2 && Alike(values_[0], values_[1], tolerance)) kept = 1;
    times_.resize(kept);
    values_.resize(kept);
}

template class YRUKeyFramesOf<float, YRT::kValueFloat>;
template class YRUKeyFramesOf<XVec2, YRT::kValueVector2>;
template class YRUKeyFramesOf<XVec3, YRT::kValueVector3>;
template class YRUKeyFramesOf<XVec4, YRT::kValueVector4>;
template class YRUKeyFramesOf<XQuat, YRT::kValueQuaternion>;

}  // namespace YRU
