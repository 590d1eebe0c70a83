#pragma once

#include <YRT/Math/Vec.h>

#include <cstddef>

namespace YRT {

/// A transform of row vectors, stored row by row with the translation in the last row; the identity by
/// default. The product A · B applies A first. Any argument of an operation may be its target.
struct XMat44 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr XMat44 Scaling(const XVec3& v) {
        return {{{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}}};
    }
    static constexpr XMat44 Translation(const XVec3& v) {
        return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {v.x, v.y, v.z, 1}}};
    }

    constexpr float* operator[](std::size_t row) { return m[row]; }
    constexpr const float* operator[](std::size_t row) const { return m[row]; }

    constexpr void Identity() { *this = {}; }
    /// Becomes b · a. Mind the order: `b` is applied first.
    void Multiply(const XMat44& a, const XMat44& b);
    /// Becomes b · a, taking both as affine. The last column is not written.
    void MultiplyAffine(const XMat44& a, const XMat44& b);
    /// Becomes Scaling(v) · source, as `MultiplyAffine` forms it.
    void PreScale(const XMat44& source, const XVec3& v) { MultiplyAffine(source, Scaling(v)); }
    /// Becomes Translation(v) · source, as `MultiplyAffine` forms it.
    void PreTranslate(const XMat44& source, const XVec3& v) { MultiplyAffine(source, Translation(v)); }
    void Transpose(const XMat44& source);

    /// What is left without one row and one column, row by row.
    void Minor(int row, int column, float (&out)[9]) const;
    float Determinant() const;
    /// Becomes the inverse of `source`. Stays unchanged when the determinant's magnitude is below
    /// 0.0005, as it already is for a uniform scale of 0.07.
    void Invert(const XMat44& source);
    /// Becomes the inverse of `source`, however small its determinant. Stays unchanged and answers
    /// false when the inverse is not finite.
    bool InvertIfFinite(const XMat44& source);

    friend constexpr bool operator==(const XMat44&, const XMat44&) = default;
};

/// The transform that applies `first`, then `second`.
XMat44 operator*(const XMat44& first, const XMat44& second);

}  // namespace YRT
