#include <YRT/Math/EulerRotation.h>
#include <YRT/Math/Quat.h>

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace YRT {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kRootHalf = std::numbers::sqrt2_v<float> / 2;

void ExpectSameQuat(const XQuat& actual, const XQuat& expected) {
    const auto parts = [](const XQuat& q) { return std::vector{q.x, q.y, q.z, q.w}; };
    EXPECT_THAT(parts(actual), testing::Pointwise(testing::FloatNear(1e-5f), parts(expected)));
}

TEST(Quat, AnAxisIsNormalisedUnlessItIsTooShort) {
    XQuat q;
    q.FromAxisAngle({0, 3, 4}, 2 * kQuarterTurn);
    ExpectSameQuat(q, {0, 0.6f, 0.8f, 0});
    q.FromAxisAngle({0.009f, 0, 0}, kQuarterTurn);
    ExpectSameQuat(q, {0, 0, 0, kRootHalf});
}

TEST(Quat, MultiplyPutsItsSecondArgumentOnTheLeft) {
    XQuat q{5, 6, 7, 8};
    q.Multiply(q, {1, 2, 3, 4});
    EXPECT_EQ(q, (XQuat{24, 48, 48, -6}));
}

TEST(Quat, MatrixIsForRowVectorsAndNotNormalised) {
    XMat44 matrix = XMat44::Translation({9, 9, 9});
    XQuat{1, 2, 3, 4}.ToMatrix(matrix);
    EXPECT_EQ(matrix, (XMat44{{{-25, 28, -10, 0}, {-20, -19, 20, 0}, {22, 4, -9, 0}, {0, 0, 0, 1}}}));
}

TEST(Quat, SlerpTakesTheShorterArcAtAnEvenPace) {
    const struct {
        XQuat to;
        XQuat thirdOfTheWay;
    } cases[] = {
        {{0, 0, 1, 0}, {0, 0, 0.5f, 0.866025f}},
        {{0, 0, -kRootHalf, -kRootHalf}, {0, 0, 0.258819f, 0.965926f}},
        {{0, 0, 0, -1}, {0, 0, 0, 1}},
        {{0, 0, 0, 1.000001f}, {0, 0, 0, 1}},
    };
    for (const auto& [to, thirdOfTheWay] : cases) {
        XQuat q;
        q.Slerp(q, to, 1.0f / 3);
        ExpectSameQuat(q, thirdOfTheWay);
    }
}

TEST(EulerRotation, ComposesItsAnglesInTheGivenOrder) {
    // The turns about x, y and z are (1 + i) / sqrt 2, (2 + j) / sqrt 5 and (3 + k) / sqrt 10.
    const float x = 2 * std::atan(1.0f), y = 2 * std::atan(1.0f / 2), z = 2 * std::atan(1.0f / 3);
    const struct {
        int order;
        XQuat product;
        float squaredLength;
    } cases[] = {
        {0, {5, 5, -1, 7}, 100}, {1, {7, 5, -1, 5}, 100}, {2, {5, 5, 5, 5}, 100}, {3, {5, 1, 5, 7}, 100},
        {4, {7, 1, -1, 7}, 100}, {5, {7, 1, 5, 5}, 100},  {6, {4, 2, 0, 0}, 20},  {7, {0, 12, 5, 9}, 250},
        {8, {10, 0, 6, 8}, 200}, {9, {0, 0, 0, 1}, 1},    {-1, {0, 0, 0, 1}, 1},
    };
    for (const auto& [order, product, squaredLength] : cases) {
        SCOPED_TRACE(order);
        const float length = std::sqrt(squaredLength);
        XQuat q{9, 9, 9, 9};
        ExpectSameQuat(XEulerRotation{x, y, z, order}.ToQuat(q),
                       {product.x / length, product.y / length, product.z / length, product.w / length});
    }
}

}  // namespace
}  // namespace YRT
