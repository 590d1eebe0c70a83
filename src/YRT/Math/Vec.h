#pragma once

#include <cstdint>

namespace YRT {

struct XVec2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(const XVec2&, const XVec2&) = default;
};

/// A point or a direction. It takes 16 bytes in memory; files hold only x, y and z.
struct alignas(16) XVec3 {
    float x = 0, y = 0, z = 0;
    float w = 0;  ///< Always 0.

    /// Becomes `v` at unit length. Stays unchanged when the squared length of `v` is 0.0001 or less.
    void Normalise(const XVec3& v);

    friend constexpr bool operator==(const XVec3&, const XVec3&) = default;
};

struct XVec4 {
    float x = 0, y = 0, z = 0, w = 0;

    friend constexpr bool operator==(const XVec4&, const XVec4&) = default;
};

struct XInt2 {
    std::int32_t x = 0, y = 0;

    friend constexpr bool operator==(const XInt2&, const XInt2&) = default;
};

struct XInt3 {
    std::int32_t x = 0, y = 0, z = 0;

    friend constexpr bool operator==(const XInt3&, const XInt3&) = default;
};

struct XInt4 {
    std::int32_t x = 0, y = 0, z = 0, w = 0;

    friend constexpr bool operator==(const XInt4&, const XInt4&) = default;
};

}  // namespace YRT
