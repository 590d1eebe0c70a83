#include <YRT/Math/EulerRotation.h>

#include <iterator>

namespace YRT {

XQuat& XEulerRotation::ToQuat(XQuat& out) const {
    enum Axis { kX, kY, kZ };
    static constexpr Axis kAxesOfOrder[][3] = {
        {kX, kY, kZ}, {kX, kZ, kY}, {kY, kX, kZ}, {kY, kZ, kX}, {kZ, kX, kY},
        {kZ, kY, kX}, {kX, kY, kX}, {kY, kZ, kY}, {kZ, kX, kZ},
    };

    out = {};
    if (order < 0 || order >= std::ssize(kAxesOfOrder)) return out;

    XQuat about[3];
    about[kX].FromAxisAngle({1, 0, 0}, x);
    about[kY].FromAxisAngle({0, 1, 0}, y);
    about[kZ].FromAxisAngle({0, 0, 1}, z);
    const auto& [first, second, third] = kAxesOfOrder[order];
    out.Multiply(about[first], about[second]);
    out.Multiply(out, about[third]);
    return out;
}

}  // namespace YRT
