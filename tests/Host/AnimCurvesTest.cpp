#include <maya/MFnAnimCurve.h>
#include <maya/MGlobal.h>

#include <numbers>

#include "Support/HostTest.h"

namespace {

using testing::ElementsAre;

class AnimCurves : public HostTest {
protected:
    AnimCurves() { Mel("createNode transform -n a"); }

    double ValueAtFrame(const std::string& plug, double frame) {
        return MelFloat("getAttr -time " + std::to_string(frame) + " " + plug);
    }
};

TEST_F(AnimCurves, DriveTheirPlugAndTheMatricesBelow) {
    Mel("createNode transform -n b -p a; setKeyframe -at tx -t 10 -v 5 a; setKeyframe -t 0 -v 0 a.tx");
    MGlobal::viewFrame(4);
    EXPECT_DOUBLE_EQ(GetPath("b").inclusiveMatrix()(3, 0), 2);
    Mel("currentTime 8");
    EXPECT_DOUBLE_EQ(GetPath("b").inclusiveMatrix()(3, 0), 4);
    Mel("setKeyframe -at tx -t 10 -v 10 a");
    EXPECT_DOUBLE_EQ(GetPath("b").inclusiveMatrix()(3, 0), 8);
    EXPECT_THAT(MelFloats("currentUnit -t show; keyframe -q -tc -vc a"), ElementsAre(0, 0, 20, 10));
}

TEST_F(AnimCurves, AValueThatWasJustSetIsWhatGetsKeyed) {
    EXPECT_EQ(MelInt("currentTime 1; setKeyframe -at rotate a"), 3);
    Mel("currentTime 2; setAttr a.ry 90; setKeyframe -at ry; currentTime 3; setAttr a.ry 5; currentTime 4");
    EXPECT_DOUBLE_EQ(MelFloat("getAttr a.ry"), 90);
    Mel("autoKeyframe -state 1; setAttr a.ry 45");
    EXPECT_THAT(MelFloats("keyframe -q -tc -vc a.ry"), FloatsNear({1, 0, 2, 90, 4, 45}));
}

TEST_F(AnimCurves, TangentsShapeTheSegments) {
    // Keys (0, 0), (10, 10), (20, 0), read at 2.5: a quarter into the first segment.
    const struct {
        std::string type;
        double value;
    } cases[] = {{"linear", 2.5}, {"step", 0}, {"flat", 1.5625}, {"spline", 2.96875}};
    for (const auto& [type, value] : cases) {
        Mel("for ($t in {0, 10, 20}) setKeyframe -itt " + type + " -ott " + type +
            " -t $t -v ($t % 20) a.ty;");
        EXPECT_NEAR(ValueAtFrame("a.ty", 2.5), value, 1e-9) << type;
        EXPECT_EQ(ValueAtFrame("a.ty", 10), 10) << type;
    }
}

TEST_F(AnimCurves, InfinitiesContinueTheCurve) {
    Mel("setKeyframe -t 10 -v 1 a.tx; setKeyframe -t 20 -v 11 a.tx");
    const struct {
        std::string type;
        double at7, at22;
    } cases[] = {{"constant", 1, 11},
                 {"linear", -2, 13},
                 {"cycle", 8, 3},
                 {"cycleRelative", -2, 13},
                 {"oscillate", 4, 9}};
    for (const auto& [type, at7, at22] : cases) {
        Mel("setInfinity -pri " + type + " -poi " + type + " a.tx");
        EXPECT_NEAR(ValueAtFrame("a.tx", 7), at7, 1e-9) << type;
        EXPECT_NEAR(ValueAtFrame("a.tx", 22), at22, 1e-9) << type;
    }
}

TEST_F(AnimCurves, ADrivenKeyFollowsItsDriverAndNotTime) {
    Mel("setDrivenKeyframe -cd a.tx -dv 0 -v 1 a.sy; setDrivenKeyframe -cd a.tx -dv 4 -v 3 a.sy; setAttr "
        "a.tx 1");
    EXPECT_DOUBLE_EQ(ValueAtFrame("a.sy", 50), 1.5);
    const MFnAnimCurve curve(GetNode("a_scaleY"));
    MStatus status;
    curve.time(0, &status);
    EXPECT_FALSE(status);
    EXPECT_NE(MelError("setKeyframe a.sy"), "");
}

TEST_F(AnimCurves, TheFunctionSetSpeaksInInternalUnits) {
    Mel("setKeyframe -t 7 -v 0 a.rx; setKeyframe -t 31 -v 180 a.rx");
    MFnAnimCurve curve(GetNode("a_rotateX"));
    EXPECT_EQ(curve.time(1).value(), 31);
    EXPECT_DOUBLE_EQ(curve.value(1), std::numbers::pi);

    float x = 0, y = 0;
    ASSERT_TRUE(curve.getTangent(0, x, y, false));
    EXPECT_NEAR(y / x, std::numbers::pi, 1e-5);  // Half a turn in one second.
    EXPECT_FALSE(curve.getTangent(2, x, y, true));
}

}  // namespace
