#include <YRT/Math/Mat44.h>

#include <gtest/gtest.h>

#include <limits>

namespace YRT {
namespace {

constexpr XMat44 kCounting{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};

TEST(Mat44, MultiplyAppliesItsSecondArgumentFirst) {
    XMat44 matrix = XMat44::Translation({1, 2, 3});
    matrix.Multiply(kCounting, matrix);
    EXPECT_EQ(matrix, (XMat44{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {51, 58, 65, 72}}}));
}

TEST(Mat44, AffineProductsLeaveTheLastColumnAlone) {
    XMat44 matrix;
    matrix.PreTranslate(kCounting, {1, 2, 3});
    EXPECT_EQ(matrix, (XMat44{{{1, 2, 3, 0}, {5, 6, 7, 0}, {9, 10, 11, 0}, {51, 58, 65, 1}}}));

    matrix = kCounting;
    matrix.PreScale(matrix, {2, 3, -1});
    EXPECT_EQ(matrix, (XMat44{{{2, 4, 6, 4}, {15, 18, 21, 8}, {-9, -10, -11, 12}, {13, 14, 15, 16}}}));
}

TEST(Mat44, TransposesInPlace) {
    XMat44 matrix = kCounting;
    matrix.Transpose(matrix);
    EXPECT_EQ(matrix, (XMat44{{{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}}));
}

TEST(Mat44, Inverts) {
    const struct {
        XMat44 matrix;
        float determinant;
        XMat44 inverse;
    } cases[] = {
        {XMat44::Scaling({2, 4, -5}), -40, XMat44::Scaling({0.5f, 0.25f, -0.2f})},
        {XMat44::Translation({1, 2, 3}), 1, XMat44::Translation({-1, -2, -3})},
        {{{{1, 1, 1, 1}, {1, 2, 3, 4}, {1, 3, 6, 10}, {1, 4, 10, 20}}},
         1,
         {{{4, -6, 4, -1}, {-6, 14, -11, 3}, {4, -11, 10, -3}, {-1, 3, -3, 1}}}},
    };
    for (const auto& [matrix, determinant, inverse] : cases) {
        EXPECT_EQ(matrix.Determinant(), determinant);
        XMat44 target = matrix;
        target.Invert(target);
        EXPECT_EQ(target, inverse);
        EXPECT_TRUE(target.InvertIfFinite(target));
        EXPECT_EQ(target, matrix);
    }
}

TEST(Mat44, InvertPassesOverASmallDeterminant) {
    XMat44 target = kCounting;
    target.Invert(XMat44::Scaling({0.0004f, 1, 1}));
    EXPECT_EQ(target, kCounting);
    target.Invert(XMat44::Scaling({0.0008f, 1, 1}));
    EXPECT_FLOAT_EQ(target[0][0], 1250);
}

TEST(Mat44, InvertIfFiniteRefusesOnlyWhatHasNoFiniteInverse) {
    XMat44 target = kCounting;
    for (const float scale : {0.0f, 1e-42f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(target.InvertIfFinite(XMat44::Scaling({1, scale, 1}))) << scale;
        EXPECT_EQ(target, kCounting) << scale;
    }
    for (const float scale : {0.01f, 1e-20f, 1e20f}) {
        EXPECT_TRUE(target.InvertIfFinite(XMat44::Scaling({scale, scale, scale}))) << scale;
        EXPECT_FLOAT_EQ(target[1][1] * scale, 1) << scale;
    }
}

}  // namespace
}  // namespace YRT
