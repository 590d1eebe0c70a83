#pragma once

#include <YRT/Math/Quat.h>

#include <cstdint>

namespace YRT {

/// Angles in radians about the three axes, and the order in which they are applied.
struct XEulerRotation {
    /// The first six are a bone's rotation orders. The last three apply one angle twice and leave one out.
    enum Order : std::int32_t { kXYZ, kXZY, kYXZ, kYZX, kZXY, kZYX, kXYX, kYZY, kZXZ };

    float x = 0, y = 0, z = 0;
    std::int32_t order = kXYZ;

    /// Writes the rotation to `out` and returns it. An unknown order gives the identity.
    XQuat& ToQuat(XQuat& out) const;

    friend constexpr bool operator==(const XEulerRotation&, const XEulerRotation&) = default;
};

}  // namespace YRT
