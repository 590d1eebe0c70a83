#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

#include <iterator>
#include <numbers>

#include "host/Api/Glm.h"

namespace {

constexpr double kHalfTurn = std::numbers::pi;

/// The axes of a rotation order, as they are applied.
struct AxisSequence {
    unsigned first, second, third;

    /// 1 when the axes follow each other as x, y and z do, else -1.
    double Handedness() const { return second == (first + 1) % 3 ? 1 : -1; }
};

AxisSequence AxesOf(MEulerRotation::RotationOrder order) {
    constexpr AxisSequence kSequences[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    return kSequences[static_cast<size_t>(order) < std::size(kSequences) ? order : MEulerRotation::kXYZ];
}

MQuaternion TurnAbout(unsigned axis, double angle) {
    MVector direction;
    direction[axis] = 1;
    return {angle, direction};
}

}  // namespace

const MQuaternion MQuaternion::identity;

MQuaternion::MQuaternion(double angle, const MVector& axis) {
    if (axis.length() > 0) *this = host::FromGlm(glm::angleAxis(angle, host::ToGlm(axis.normal())));
}

MQuaternion& MQuaternion::operator=(const MMatrix& matrix) {
    return *this = host::FromGlm(glm::quat_cast(host::ToGlm(matrix)));
}
MMatrix MQuaternion::asMatrix() const { return host::FromGlm(glm::mat4_cast(host::ToGlm(normal()))); }
MEulerRotation MQuaternion::asEulerRotation() const {
    return MEulerRotation::decompose(asMatrix(), MEulerRotation::kXYZ);
}
MQuaternion MQuaternion::operator*(const MQuaternion& right) const {
    return host::FromGlm(host::ToGlm(right) * host::ToGlm(*this));
}
MQuaternion MQuaternion::inverse() const { return host::FromGlm(glm::inverse(host::ToGlm(*this))); }
MQuaternion MQuaternion::normal() const { return host::FromGlm(glm::normalize(host::ToGlm(*this))); }

MEulerRotation& MEulerRotation::operator=(const MQuaternion& rotation) { return *this = rotation.asMatrix(); }

MEulerRotation MEulerRotation::decompose(const MMatrix& matrix, RotationOrder order) {
    const AxisSequence axes = AxesOf(order);
    const auto [i, j, k] = axes;
    const double sign = axes.Handedness();
    const double cosMiddle = std::hypot(matrix(i, i), matrix(i, j));

    // At a quarter turn in the middle the outer axes coincide, and the first angle stands for both.
    constexpr double kGimbalLock = 1e-9;
    MEulerRotation result(0, 0, 0, order);
    result[j] = std::atan2(-sign * matrix(i, k), cosMiddle);
    result[k] = cosMiddle < kGimbalLock ? 0 : std::atan2(sign * matrix(i, j), matrix(i, i));
    // Taking the last turn off first keeps the orientation exact close to the lock as well.
    const MMatrix rest = matrix * TurnAbout(k, -result[k]).asMatrix();
    result[i] = std::atan2(-sign * rest(k, j), rest(j, j));
    for (unsigned axis = 0; axis < 3; ++axis) result[axis] += 0.0;  // No negative zero.
    return result;
}

MQuaternion MEulerRotation::asQuaternion() const {
    const auto [i, j, k] = AxesOf(order);
    return TurnAbout(i, (*this)[i]) * TurnAbout(j, (*this)[j]) * TurnAbout(k, (*this)[k]);
}

MMatrix MEulerRotation::asMatrix() const { return asQuaternion().asMatrix(); }

MEulerRotation MEulerRotation::reorder(RotationOrder newOrder) const {
    return newOrder == order ? *this : decompose(asMatrix(), newOrder);
}

MEulerRotation MEulerRotation::alternateSolution() const {
    const auto [i, j, k] = AxesOf(order);
    MEulerRotation result = *this;
    result[i] += kHalfTurn;
    result[j] = kHalfTurn - result[j];
    result[k] += kHalfTurn;
    return result.bound();
}

MEulerRotation MEulerRotation::closestCut(const MEulerRotation& target) const {
    constexpr double kTurn = 2 * kHalfTurn;
    MEulerRotation result = *this;
    for (unsigned i = 0; i < 3; ++i) result[i] += kTurn * std::nearbyint((target[i] - result[i]) / kTurn);
    return result;
}

MEulerRotation MEulerRotation::closestSolution(const MEulerRotation& target) const {
    const auto distance = [&](const MEulerRotation& r) {
        return (r.asVector() - target.asVector()).length();
    };
    const MEulerRotation same = closestCut(target), alternate = alternateSolution().closestCut(target);
    return distance(alternate) < distance(same) ? alternate : same;
}
