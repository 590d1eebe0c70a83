#include <YRT/Animation/FCurve.h>
#include <gtest/gtest.h>

#include <limits>

namespace YRT {
namespace {

XFCurve CurveOf(std::uint32_t interpolation, XFloatArray keys, std::uint32_t infinity = 0) {
    XFCurve curve;
    curve.SetInterpolation(interpolation);
    curve.SetKeyFloats(std::move(keys));
    curve.SetPreInfinity(infinity);
    curve.SetPostInfinity(infinity);
    return curve;
}

float ValueAt(const XFCurve& curve, float time) {
    float value = 0;
    EXPECT_TRUE(curve.Evaluate(time, value));
    return value;
}

// The points of the cubics are those at a quarter of their parameter, worked out in exact fractions.
// Where time is a cubic too, it was worked out forwards, so no solver had a hand in it. 99 is never used.
TEST(FCurve, FollowsEachInterpolation) {
    const XFloatArray plain{0, 1, 4, 3, 12, -1, 14, 9};
    const XFloatArray cardinal{0, 1, 99, 4, 3, 0.5, 12, -1, 0.25, 14, 9, 99};
    const XFloatArray tcb{0, 1, 0, 0, 0, 4, 3, 0.5, 0.5, -0.5, 12, -1, -0.5, 0.25, 0.5, 14, 9, 0, 0, 0};
    const XFloatArray handles{0, 1, 99, 5, 8, 3, -2, 99};
    const auto handles2D = [](float out, float in, float end = 12) {
        return XFloatArray{0, 1, 99, 99, out, 5, end, 3, in, -2, 99, 99};
    };
    constexpr float kOnBezier = 2.296875f, kOnHermite = 2.109375f;

    const struct {
        const char* what;
        std::uint32_t code;
        XFloatArray keys;
        std::vector<XVec2> points;
        float tolerance = 1e-4f;
    } cases[] = {
        {"step", 0, plain, {{3.9f, 1}, {11, 3}}},
        {"linear", 1, plain, {{1, 1.5}, {6, 2}, {13, 4}}},
        {"Catmull-Rom", 2, plain, {{1, 1.5}, {6, 2.09375}, {12.5, 0.75}}},
        {"cardinal", 3, cardinal, {{6, 2.19921875}}},
        {"TCB", 4, tcb, {{6, 2.0146484375}}},
        {"Bezier", 5, handles, {{2, kOnBezier}}},
        {"2D Bezier, one root", 6, handles2D(4, 5), {{2.578125, kOnBezier}}},
        {"2D Bezier, three roots", 6, handles2D(1, 11), {{2.15625, kOnBezier}}},
        {"2D Bezier, time is a line", 6, handles2D(4, 8), {{3, kOnBezier}}},
        // Worked out in double precision on the float handles. The cubic formula's root is 1e-3 off here:
        // checked, it is refused, or kept within the check's tolerance where intermediates are wider.
        {"2D Bezier, nearly a line", 6, handles2D(0.16666672f, 1 / 3.f, 0.5), {{0.0125f, 1.2797343f}}, 5e-4f},
        {"2D Bezier, time is a parabola", 6, handles2D(2, 6), {{1.875, kOnBezier}}},
        {"2D Bezier, nearly a parabola", 6, handles2D(2.001f, 6), {{1.875421875f, kOnBezier}}},
        {"2D Bezier, half a frame", 6, handles2D(4 / 24.f, 5 / 24.f, 0.5), {{0.107421875, kOnBezier}}},
        {"Hermite", 7, handles, {{2, kOnHermite}}},
        {"2D Hermite", 8, handles2D(6, 20), {{1.78125, kOnHermite}}},
        {"2D Catmull-Rom", 10, plain, {{5.859375, 2.09375}}},
        {"2D cardinal", 11, cardinal, {{5.49609375, 2.19921875}}},
        {"2D TCB", 12, tcb, {{5.2060546875, 2.2607421875}}},
        {"smoothed step",
         13,
         {0, 1, 1, 4, 3, 2, 10, -1, 0.5, 14, 9, 1},
         {{1, 1}, {3.5, 1.3125}, {4.25, -0.375}, {9, 2.375}, {12, -1}, {14, -1}}},
        {"smoothed step, no width",
         13,
         {0, 1, 0, 4, 3, 0, 10, -1, 0, 14, 9, 0},
         {{3.9f, 1}, {4, 3}, {4.1f, 3}}},
        {"smoothed step, two keys", 13, {0, 1, 1, 4, 3, 1}, {{3.9f, 1}, {4, 1}}},
        {"smoothed step, one key", 13, {2, 5, 1}, {{2, 5}}},
    };
    for (const auto& [what, code, keys, points, tolerance] : cases) {
        SCOPED_TRACE(what);
        const XFCurve curve = CurveOf(code, keys);
        for (const XVec2& point : points) EXPECT_NEAR(ValueAt(curve, point.x), point.y, tolerance) << point.x;
        for (std::uint32_t key = 0; code != 13 && key < curve.GetNumKeys(); ++key)
            EXPECT_EQ(ValueAt(curve, curve.GetKeyTime(key)), curve.GetKeyValue(key)) << key;
        for (const float time : {-1.f, 0.f, 1.f}) EXPECT_EQ(ValueAt(CurveOf(code, {}), time), 0);
    }
}

TEST(FCurve, ContinuesByEachInfinityMode) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const XFloatArray bent{2, 1, 4, 2, 6, 9};
    const struct {
        XFloatArray keys;
        float time;
        float byMode[5];  // constant, linear, oscillate, cycle, cycle with offset
    } cases[] = {
        {bent, -1, {1, -0.5, 5.5, 1.5, -6.5}},
        {bent, -2, {1, -1, 9, 1, -7}},
        {bent, -5, {1, -2.5, 1.5, 1.5, -14.5}},
        {bent, 7, {9, 12.5, 5.5, 1.5, 9.5}},
        {bent, 10, {9, 23, 1, 9, 17}},
        {bent, 11, {9, 26.5, 1.5, 1.5, 17.5}},
        {bent, 4'000'007, {9, 14'000'012.f, 5.5, 1.5, 8'000'009.5f}},
        {{2, 4, 6, 4}, 1e30f, {4, 4, 4, 4, 4}},
        {bent, kEndless, {9, 9, 9, 9, 9}},
        {bent, -kEndless, {1, 1, 1, 1, 1}},
        {{3, 5}, 8, {5, 5, 5, 5, 5}},
        {{6, 4, 2, 4}, 8, {4, 4, 4, 4, 4}},
    };
    for (const auto& [keys, time, byMode] : cases) {
        for (std::uint32_t mode = 0; mode < std::size(byMode); ++mode) {
            // Only the mode of the side asked for may matter.
            XFCurve curve = CurveOf(XFCurve::kLinear, keys, 5);
            time < 0 ? curve.SetPreInfinity(mode) : curve.SetPostInfinity(mode);
            EXPECT_NEAR(ValueAt(curve, time), byMode[mode], 1e-3 * std::abs(byMode[mode]))
                << time << ' ' << mode;
        }
    }
}

TEST(FCurve, LeavesTheOutputAloneForAnUnknownCode) {
    float value = 7;
    EXPECT_FALSE(CurveOf(XFCurve::kLinear, {0, 1, 2, 3}, 5).Evaluate(3, value));
    for (const std::uint32_t code : {9, 14})
        EXPECT_FALSE(CurveOf(code, {0, 1, 2, 3, 4, 5}).Evaluate(0, value));
    EXPECT_EQ(value, 7);
}

TEST(FCurve, FindsTheFirstLaterKeyWhateverTheirOrder) {
    using Keys = std::pair<std::uint32_t, std::uint32_t>;
    const XFCurve sorted = CurveOf(XFCurve::kStep, {0, 0, 1, 0, 1, 0, 2, 0, 5, 0});
    EXPECT_EQ(sorted.FindKeys(-1), Keys(0, 0));
    EXPECT_EQ(sorted.FindKeys(1), Keys(2, 3));
    EXPECT_EQ(sorted.FindKeys(5), Keys(4, 4));
    EXPECT_EQ(CurveOf(XFCurve::kStep, {0, 0, 9, 0, 1, 0, 2, 0, 5, 0}).FindKeys(3), Keys(0, 1));
}

}  // namespace
}  // namespace YRT
