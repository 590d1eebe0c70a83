#include <YRT/Animation/CurveMath.h>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace YRT {
namespace {

constexpr float kSolverTolerance = 0.0001f;
constexpr int kMostBisections = 20;

template <class Cubic>
float Bisect(float x, float t0, float t1, Cubic cubic) {
    if (x <= t0) return 0;
    if (x >= t1) return 1;
    float low = 0, high = 1, s = 0.5f;
    for (int i = 0; i < kMostBisections; ++i) {
        const float reached = cubic(s);
        if (std::abs(x - reached) < kSolverTolerance) break;
        (x >= reached ? low : high) = s;
        s = (low + high) / 2;
    }
    return s;
}

/// What times are multiplied by, so that the fixed tolerance is fine enough for a short segment.
float TimeScaleFor(float span) {
    if (span < 1) return 1'000'000;
    if (span < 10) return 100'000;
    return span < 1'000 ? 1'000 : 1;
}

float CubeRoot(float v) { return std::copysign(std::pow(std::abs(v), 0.33333334f), v); }

/// The root of a s^3 + b s^2 + c s + d by Cardano's formula, if that is a cubic with one real root.
std::optional<float> OnlyRoot(float a, float b, float c, float d) {
    if (a == 0) return std::nullopt;
    b /= a;
    c /= a;
    d /= a;
    const float p = c - b * b / 3;
    const float q = d - b * c / 3 + 2 * b * b * b / 27;
    const float discriminant = p * p * p / 27 + q * q / 4;
    if (discriminant < 0) return std::nullopt;
    const float w = std::sqrt(discriminant);
    return CubeRoot(-q / 2 + w) + CubeRoot(-q / 2 - w) - b / 3;
}

}  // namespace

float BezierBasis(float p0, float p1, float p2, float p3, float s) {
    const float r = 1 - s;
    return r * r * r * p0 + 3 * s * r * r * p1 + 3 * s * s * r * p2 + s * s * s * p3;
}

float HermiteBasis(float p0, float m0, float p1, float m1, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (3 * s2 - 2 * s3) * p1 + (s3 - s2) * m1;
}

float SmoothStep(float x, float e0, float e1) {
    if (x <= e0) return 0;
    if (x >= e1) return 1;
    const float u = (x - e0) / (e1 - e0);
    return u * u * (3 - 2 * u);
}

float SolveHermiteParameter(float x, float t0, float m0, float t1, float m1) {
    return Bisect(x, t0, t1, [=](float s) { return HermiteBasis(t0, m0, t1, m1, s); });
}

float SolveBezierParameter(float x, float t0, float c0, float c1, float t1) {
    return Bisect(x, t0, t1, [=](float s) { return BezierBasis(t0, c0, c1, t1, s); });
}

float SolveBezierCubic(float x, float t0, float c0, float c1, float t1) {
    if (x <= t0) return 0;
    if (x >= t1) return 1;
    const float scale = TimeScaleFor(t1 - t0);
    for (float* time : {&x, &t0, &c0, &c1, &t1}) *time *= scale;

    // A cubic coefficient near 0 drowns the formula in rounding, so its answer is checked.
    const auto s = OnlyRoot(t1 - t0 + 3 * c0 - 3 * c1, 3 * t0 - 6 * c0 + 3 * c1, 3 * c0 - 3 * t0, t0 - x);
    const bool solves = s && *s >= 0 && *s <= 1 &&
                        std::abs(BezierBasis(t0, c0, c1, t1, *s) - x) <= kSolverTolerance * (t1 - t0);
    return solves ? *s : SolveBezierParameter(x, t0, c0, c1, t1);
}

}  // namespace YRT
