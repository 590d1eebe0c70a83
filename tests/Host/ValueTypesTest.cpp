#include <gtest/gtest.h>
#include <maya/MAngle.h>
#include <maya/MBoundingBox.h>
#include <maya/MColorArray.h>
#include <maya/MDistance.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>
#include <maya/MStringArray.h>
#include <maya/MTime.h>
#include <maya/MTransformationMatrix.h>

#include <numbers>

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;

TEST(MString, SpellsNumbersAndMissesWhatIsAbsent) {
    EXPECT_EQ(MString("w[") + 100000 + "] " + -0.25, "w[100000] -0.25");
    EXPECT_EQ(MString("abc").rindex('|'), -1);
}

TEST(MArray, RefusesAnIndexPastTheEnd) {
    MIntArray numbers(2, 7);
    EXPECT_EQ(numbers.set(1, 2), MS::kInvalidParameter);
    EXPECT_EQ(numbers.remove(2), MS::kInvalidParameter);
    EXPECT_DEATH(numbers[2], "past the end");
}

TEST(Units, Convert) {
    EXPECT_EQ(MTime(48, MTime::kFilm).as(MTime::kNTSCFrame), 60);
    EXPECT_EQ(MTime(1, MTime::kMinutes).as(MTime::k375FPS), 22500);
    EXPECT_EQ(MTime(25, MTime::kPALFrame), MTime(1000, MTime::kMilliseconds));
    EXPECT_LT(MTime(29, MTime::kNTSCFrame), MTime(24, MTime::kFilm));
    EXPECT_DOUBLE_EQ(MAngle(kRightAngle).asDegrees(), 90);
    EXPECT_DOUBLE_EQ(MDistance(1, MDistance::kFeet).asCentimeters(), 30.48);
    EXPECT_FALSE(MTime::setUIUnit(MTime::kInvalid));
}

TEST(MEulerRotation, AppliesItsAnglesInOrder) {
    const struct {
        MEulerRotation::RotationOrder order;
        MVector turned;
    } cases[] = {
        {MEulerRotation::kXYZ, {3, 2, -1}}, {MEulerRotation::kYZX, {-2, 1, 3}},
        {MEulerRotation::kZXY, {1, -3, 2}}, {MEulerRotation::kXZY, {2, 1, -3}},
        {MEulerRotation::kYXZ, {-1, 3, 2}}, {MEulerRotation::kZYX, {3, -2, 1}},
    };
    for (const auto& [order, turned] : cases) {
        const MEulerRotation rotation(kRightAngle, kRightAngle, kRightAngle, order);
        EXPECT_TRUE((MVector(1, 2, 3) * rotation.asMatrix()).isEquivalent(turned)) << order;
    }
}

TEST(MEulerRotation, KeepsTheOrientationInEveryOrderAndSolution) {
    for (const MVector& angles :
         {MVector(0.3, -1.1, 2.5), MVector(0.4, kRightAngle, 1), MVector(kRightAngle, 0, -kRightAngle)}) {
        const MEulerRotation original(angles);
        for (int order = MEulerRotation::kXYZ; order <= MEulerRotation::kZYX; ++order) {
            const MEulerRotation reordered = original.reorder(MEulerRotation::RotationOrder(order));
            EXPECT_TRUE(reordered.asMatrix().isEquivalent(original.asMatrix())) << order;
            EXPECT_TRUE(reordered.alternateSolution().asMatrix().isEquivalent(original.asMatrix())) << order;
        }
    }
    const MEulerRotation wound(7, 2, -4);
    EXPECT_TRUE(wound.asQuaternion().asEulerRotation().closestSolution({6.9, 2.1, -4}).isEquivalent(wound));
}

TEST(MTransformationMatrix, ComposesAboutPivotsAndSplitsAgain) {
    const double scale[] = {2, 3, -4}, shear[] = {1, 0, 0};
    MTransformationMatrix transform;
    transform.setScale(scale, MSpace::kTransform);
    transform.setShear(shear, MSpace::kTransform);
    transform.setScalePivot({1, 0, 0}, MSpace::kTransform, false);
    transform.setRotatePivot({0, 1, 0}, MSpace::kTransform, false);
    const double angles[] = {0, 0, kRightAngle};
    transform.setRotation(angles, MTransformationMatrix::kXYZ);
    transform.setTranslation({10, 0, 0}, MSpace::kTransform);

    // Scaled to (3, 3, -4), sheared to (6, 3, -4), turned to (-2, 7, -4), moved.
    const MMatrix matrix = transform.asMatrix();
    EXPECT_TRUE((MPoint(2, 1, 1) * matrix).isEquivalent({8, 7, -4}));
    EXPECT_TRUE(MTransformationMatrix(matrix).asMatrix().isEquivalent(matrix));

    transform.setScalePivot({5, 6, 7}, MSpace::kTransform, true);
    transform.setRotatePivot({-1, 2, 3}, MSpace::kTransform, true);
    EXPECT_TRUE(transform.asMatrix().isEquivalent(matrix));

    for (unsigned axis = 0; axis < 3; ++axis) {
        MMatrix flattened;
        flattened(axis, axis) = 0;
        flattened *= MEulerRotation(0.3, 0.5, 0.7).asMatrix();
        EXPECT_TRUE(MTransformationMatrix(flattened).asMatrix().isEquivalent(flattened)) << axis;
    }
}

TEST(MBoundingBox, DoesNotHoldTheOriginUnlessGivenIt) {
    MBoundingBox box({1, 1, 1}, {2, 3, 4});
    box.expand(MBoundingBox());
    box.transformUsing(MEulerRotation(0, 0, kRightAngle).asMatrix());
    EXPECT_TRUE(box.min().isEquivalent({-3, 1, 1}));
    EXPECT_TRUE(box.max().isEquivalent({-1, 2, 4}));
}

}  // namespace
