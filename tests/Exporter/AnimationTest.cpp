// Animation cycles and takes, as the library reads them back.

#include <cmath>

#include "Support/ExportTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kAsTake = "-yrt_new_anims=1;";

class AnimationTest : public ExportTest {
protected:
    AnimationTest() { Mel("playbackOptions -min 1 -max 3"); }

    const YRT::XAnimationTake& Take(const char* name = "untitled") const {
        return Get<YRT::XAnimationTake>(name);
    }
};

const double kHalfRoot2 = std::sqrt(0.5);

TEST_F(AnimationTest, ACycleHoldsEveryFrameOfEveryTransformInEachFormAndVersion) {
    Mel("createNode transform -n still; createNode joint -n arm -p still;");
    Key("arm.tx", 0, 4);
    Key("arm.rz", 0, 180);
    Key("arm.sy", 1, 3);
    for (const std::string form :
         {"-yrt_version=3;", "-yrt_version=4;", "-yrt_version=3;-ascii=0;", "-ascii=0;"}) {
        SCOPED_TRACE(form);
        ExportAndLoad(form + "-remove_scale=0;-scaling_factor=10;");
        ASSERT_EQ(model.GetNumAnimCycles(), 1u);
        const YRT::XAnimCycle& cycle = *model.GetAnimCycle(0);
        EXPECT_STREQ(cycle.GetName(), "untitled");
        EXPECT_EQ(cycle.GetFramesPerSecond(), 24);
        EXPECT_EQ(cycle.GetBoneAnimKeys(&Get("still"))->GetNumKeys(), 3u);

        const YRT::XBoneAnimKeys& arm = *cycle.GetBoneAnimKeys(&Get("arm"));
        EXPECT_EQ(arm.GetTranslate()[1].x, 20);
        EXPECT_EQ(arm.GetTranslate()[2].x, 40);
        EXPECT_EQ(arm.GetScale()[1].y, 2);
        EXPECT_NEAR(arm.GetRotation()[1].z, kHalfRoot2, 1e-6);
    }
}

TEST_F(AnimationTest, ATakeHoldsSamplesOfWhatChangesAndAPoseOfTheRest) {
    Mel("polyCube -n cube; createNode phong -n shiny; sets -renderable 1 -nss 1 -empty -n group;"
        "sets -fe group cubeShape; connectAttr shiny.outColor group.surfaceShader; currentTime 7;"
        "setKeyframe -t 1 -v 1 -ott step cube.v; setKeyframe -t 3 -v 0 cube.v;");
    Key("cube.ty", 1, 2);
    Key("cube.rz", 0, 180);
    // No float holds the change, yet the channel changes: its samples are written, not a pose.
    Mel("polyCube -n still; setKeyframe -t 1 -v 5 still.tx; setKeyframe -t 3 -v 5.000000001 still.tx");
    Key("shiny.colorG", 0, 1);
    Key("shiny.cosinePower", 10, 30);
    for (const std::string form : {"-ascii=1;", "-ascii=0;"}) {
        SCOPED_TRACE(form);
        ExportAndLoad(kAsTake + form + "-scaling_factor=2;");
        EXPECT_THAT(SamplesOf(InTake("cube", "translate")), FloatsNear({0, 2, 0, 0, 3, 0, 0, 4, 0}));
        EXPECT_THAT(SamplesOf(InTake("cube", "rotation")),
                    FloatsNear({0, 0, 0, 1, 0, 0, kHalfRoot2, kHalfRoot2, 0, 0, 1, 0}));
        EXPECT_THAT(SamplesOf(InTake("cube", "scale")), FloatsNear({1, 1, 1}));
        EXPECT_THAT(SamplesOf(InTake("still", "translate")), FloatsNear({10, 0, 0, 10, 0, 0, 10, 0, 0}));
        EXPECT_THAT(SamplesOf(InTake("cube", "visible")), FloatsNear({1, 1, 0}));
        EXPECT_THAT(SamplesOf(InTake("shiny", "diffuse")),
                    FloatsNear({.5, 0, .5, 1, .5, .5, .5, 1, .5, 1, .5, 1}));
        EXPECT_THAT(SamplesOf(InTake("shiny", "shininess")), FloatsNear({10, 20, 30}));
        EXPECT_THAT(CurvesOf(InTake("shiny", "diffuse")), ElementsAre("component 1: 1=0 3=1"));
        EXPECT_THAT(CurvesOf(InTake("shiny", "shininess")), ElementsAre("1=10 3=30"));
        EXPECT_EQ(MelFloat("currentTime -q"), 7);
    }
    EXPECT_THAT(shown.errors, IsEmpty());
}

TEST_F(AnimationTest, TheTextOfATake) {
    Mel("createNode transform -n t; setKeyframe -t 1 -v 0 -itt flat -ott flat t.tz;"
        "setKeyframe -t 2 -v 5 -itt flat -ott flat t.tz; setInfinity -pri cycleRelative -poi oscillate "
        "t.tz;");
    EXPECT_EQ(
        Chunk(Export(kAsTake + "-animTakeOptions=2;-sets=0;-layers=0;-rlayers=0;-camera=0;"),
              "ANIMATION_TAKE \"untitled\""),
        "ANIMATION_TAKE \"untitled\"\n{\n\tid  6\n\tstart_time 1\n\tend_time 3\n\tfps 24\n\tcurrent_time 0\n"
        "\tnum_animated_nodes 1\n\tnum_event_tracks 0\n"
        "\tANIM_NODE 5\n\t{\n\t\tnum_animated_attrs 1\n\t\tnum_animated_attrs_user 0\n"
        "\t\tATTR translate\n\t\t{\n\t\t\tnum_streams 1\n\t\t\telements_per_sample 3\n"
        "\t\t\tFCURVE_STREAM\n\t\t\t{\n\t\t\t\tnum_fcurves 1\n"
        "\t\t\t\tANIM_CURVE \n\t\t\t\t{\n\t\t\t\t\tinterpolation BEZIER_2D\n\t\t\t\t\tnum_keys 2\n"
        "\t\t\t\t\tpre_infinity kInfinityCycleWithOffset\n\t\t\t\t\tpost_infinity kInfinityOscillate\n"
        "\t\t\t\t\tcomponent 2\n\t\t\t\t\tindex -1\n\t\t\t\t\t1 0 24 0 24 0\n\t\t\t\t\t2 5 24 0 24 0\n"
        "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");
}

TEST_F(AnimationTest, AKeyKeepsItsInAndOutTangentsApart) {
    // Into the second key the curve climbs 5 in a frame; out of it, it is flat.
    Mel("createNode transform -n t; setKeyframe -t 1 -v 0 -ott linear t.tz;"
        "setKeyframe -t 2 -v 5 -itt linear -ott flat t.tz;");
    const std::string text = Export(kAsTake + "-animTakeOptions=2;-sets=0;-layers=0;-rlayers=0;");
    const std::string key = "\n\t\t\t\t\t2 5 ";
    ASSERT_THAT(text, HasSubstr(key));
    std::istringstream line(text.substr(text.find(key) + key.size()));
    float inX = 0, inY = 0, outX = 0, outY = 0;
    ASSERT_TRUE(line >> inX >> inY >> outX >> outY);
    ASSERT_GT(inX, 0);
    EXPECT_NEAR(inY / inX, 5 * 24, 1e-3);  // per second
    EXPECT_GT(outX, 0);
    EXPECT_EQ(outY, 0);
}

TEST_F(AnimationTest, TakeOptionsChooseTheStreamsOfTransformsOnly) {
    Mel("polyCube -n cube; setAttr cubeShape.pnts[1].pntx 1; setDrivenKeyframe -cd cube.tx -dv 0 -v 0 "
        "cube.ty;");
    Key("cube.tx", 0, 2);
    Key("cubeShape.pnts[3].pntz", 0, 1);
    Key("cubeShape.pnts[7].pnty", 2, 3);
    const struct {
        int options;
        std::size_t samples, curves;
    } cases[] = {{1, 9, 0}, {2, 0, 1}, {3, 9, 1}, {5, 9, 0}};
    for (const auto& [options, samples, curves] : cases) {
        SCOPED_TRACE(options);
        ExportAndLoad(kAsTake + "-animTakeOptions=" + std::to_string(options));
        EXPECT_EQ(SamplesOf(InTake("cube", "translate")).size(), samples);
        EXPECT_EQ(CurvesOf(InTake("cube", "translate")).size(), curves) << "a driven key is no curve of time";
        EXPECT_THAT(CurvesOf(InTake("cubeShape", "points")),
                    ElementsAre("index 3 component 2: 1=0 3=1", "index 7 component 1: 1=2 3=3"));
    }
}

TEST_F(AnimationTest, BlendWeightsAreNumberedLikeTheTargetsOfTheChunk) {
    Mel("polyCube -n base; polyCube -n a; polyCube -n b; blendShape -n blend a base;"
        "connectAttr bShape.worldMesh[0] "
        "blend.inputTarget[0].inputTargetGroup[5].inputTargetItem[6000].inputGeomTarget;");
    Key("blend.weight[5]", 0, 1);
    ExportAndLoad(kAsTake);
    EXPECT_THAT(CurvesOf(InTake("blend", "weights")), ElementsAre("index 1: 1=0 3=1"));
}

TEST_F(AnimationTest, RangesAreCutToWholeFramesOfTheUsersUnit) {
    // The line passes through 0, and its value is the frame of film.
    Mel("createNode transform -n t; setKeyframe -t -100 -v -100 -ott linear t.tx; setKeyframe -t 100 -v 100 "
        "-itt linear t.tx;");
    const struct {
        const char *unit, *playback, *options;
        int framesPerSecond;
        float start, end;
        int first, last;
    } cases[] = {
        {"film", "-min -2.5 -max 3.7", "", 24, -2.5f, 3.7f, -2, 3},
        {"film", "-min 0.5 -max 3.7", "", 24, 0.5f, 3.7f, 0, 3},
        {"film", "-min 1 -max 3", "-timeline=0;-start=10;-end=2.5;", 24, 2.5f, 10, 2, 10},
        {"pal", "-min 1 -max 3", "-timeline=0;-start=24;-end=2.5;", 25, 2.5f, 24, 2, 24},
        {"ntsc", "-min 0.5 -max 3.7", "", 30, 0.5f, 3.7f, 0, 3},
    };
    for (const auto& [unit, playback, options, framesPerSecond, start, end, first, last] : cases) {
        SCOPED_TRACE(std::string(unit) + ' ' + playback + ' ' + options);
        Mel(std::string("currentUnit -t ") + unit + "; playbackOptions " + playback);
        const double filmPerFrame = 24.0 / framesPerSecond;
        ExportAndLoad(options);
        const YRT::XAnimCycle& cycle = *model.GetAnimCycle(0);
        EXPECT_EQ(cycle.GetFramesPerSecond(), framesPerSecond);
        EXPECT_EQ(cycle.GetStartFrame(), start);
        EXPECT_EQ(cycle.GetEndFrame(), end);
        ASSERT_EQ(cycle.GetNumFrames(), static_cast<unsigned>(last - first + 1));
        EXPECT_NEAR(cycle.GetBoneAnimKeys(&Get("t"))->GetTranslate()[0].x, first * filmPerFrame, 1e-5);

        ExportAndLoad(kAsTake + options);
        EXPECT_EQ(Take().GetStartTime(), static_cast<float>(first));
        EXPECT_EQ(Take().GetEndTime(), static_cast<float>(last));
        EXPECT_NEAR(SamplesOf(InTake("t", "translate")).at(3 * static_cast<std::size_t>(last - first)),
                    last * filmPerFrame, 1e-5);
    }
    EXPECT_FALSE(TryExport("-timeline=0;-end=1000000000000;"));
}

TEST_F(AnimationTest, EveryUnitOfFramesWritesItsRateAndOnlyMinutesAndHoursAreRefused) {
    Mel("createNode transform -n t;");
    const struct {
        const char* unit;
        int framesPerSecond;
    } cases[] = {{"sec", 1},  {"millisec", 1000}, {"game", 15},      {"ntscf", 60},
                 {"2fps", 2}, {"3000fps", 3000},  {"6000fps", 6000}, {"min", 0}};
    for (const auto& [unit, framesPerSecond] : cases) {
        SCOPED_TRACE(unit);
        Mel(std::string("currentUnit -t ") + unit + "; playbackOptions -min 1 -max 2");
        shown.errors.clear();
        if (framesPerSecond == 0) {
            EXPECT_FALSE(TryExport());
            EXPECT_THAT(shown.errors, ElementsAre(HasSubstr("un-supported framerate")));
            continue;
        }
        ExportAndLoad();
        EXPECT_EQ(model.GetAnimCycle(0)->GetFramesPerSecond(), framesPerSecond);
        ExportAndLoad(kAsTake);
        EXPECT_EQ(Take().GetFramesPerSecond(), framesPerSecond);
        EXPECT_EQ(Take().GetNumFrames(), 2u);
    }
}

TEST_F(AnimationTest, EachRequestedTakeHasItsOwnNameIdAndRange) {
    Mel("createNode transform -n walk;");
    const auto exportTakes = [&](const std::string& options) {
        Init(options);
        Mel("yrtExport walk; yrtAnimation -tn \"big jump\" -s 20 -e 10; yrtAnimation -tn walk -s 5; "
            "yrtAnimation;");
        ASSERT_TRUE(Save());
        Mel("yrtTerminate");
        LoadScene();
    };
    for (const std::string form : {"-ascii=1;", "-ascii=0;"}) {
        exportTakes(kAsTake + form);
        EXPECT_EQ(Take("big_jump").GetStartTime(), 10);
        EXPECT_EQ(Take("big_jump").GetNumFrames(), 11u);
        EXPECT_EQ(Take("walk1").GetNumFrames(), 3u);
        EXPECT_NE(Take("untitled").GetID(), Take("untitled1").GetID());
    }
    exportTakes("");
    ASSERT_EQ(model.GetNumAnimCycles(), 4u);
    EXPECT_STREQ(model.GetAnimCycle(0)->GetName(), "big_jump");
    EXPECT_EQ(model.GetAnimCycle(0)->GetNumFrames(), 11u);
}

TEST_F(AnimationTest, OnlyNodesWithAChunkAreAnimatedAndNothingWithoutATransform) {
    const auto animated = [&] {
        std::vector<std::string> names;
        for (std::uint32_t i = 0; i < Take().GetNumAnimatedNodes(); ++i)
            names.push_back(Take().GetAnimatedNode(i)->GetNode()->GetName());
        return names;
    };
    // A new scene holds the transforms of its four cameras, and the shape of the one that is not
    // orthographic.
    ExportAndLoad(kAsTake + "-camera=1;");
    EXPECT_THAT(animated(), ElementsAre("persp", "top", "front", "side", "perspShape"));
    EXPECT_EQ(model.GetNumAnimCycles(), 0u);
    Mel("polyCube -n cube;");
    ExportAndLoad(kAsTake + "-material=0;-camera=0;");
    EXPECT_THAT(animated(), ElementsAre("persp", "top", "front", "side", "cube"));
}

TEST_F(AnimationTest, WhatCannotBeReadIsLeftOutWhole) {
    Mel("createNode transform -n cube; createNode camera -n lens -p cube;");
    Key("lens.nearClipPlane", 1, 3);
    Key("cube.tx", 0, 1);
    Key("cube.ty", 0, 2);
    host::FailCall("MFnAnimCurve::getTangent", 3, 1);
    // The perspective view of the scene is read first each time: lens's second frame is the sixth reading.
    host::FailCall("MFnCamera::aspectRatio", 5, 1);
    ExportAndLoad(kAsTake + "-animTakeOptions=3;-scaling_factor=2;");
    EXPECT_THAT(CurvesOf(InTake("cube", "translate")), ElementsAre("component 1: 1=0 3=2"));
    EXPECT_EQ(InTake("lens", "aspect"), nullptr);
    EXPECT_THAT(SamplesOf(InTake("lens", "near")), FloatsNear({2, 4, 6}));
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("\"aspect\" of lens")));
}

TEST_F(AnimationTest, AFrameThatCannotBeSampledFailsTheExport) {
    Mel("createNode transform -n t; currentTime 7;");
    for (const std::string& options : {std::string(), kAsTake}) {
        for (const char* call : {"MFnTransform::getRotation", "MAnimControl::setCurrentTime"}) {
            SCOPED_TRACE(options + call);
            // With the four cameras of the scene there are five transforms: five readings of the rotation
            // for the pose records, five for the chunks and five for each frame. The last frame begins with
            // the 21st.
            host::FailCall(call, call[1] == 'F' ? 20 : 1, 1);
            EXPECT_FALSE(TryExport(options));
            EXPECT_EQ(MelFloat("currentTime -q"), 7);
            host::ClearFailures();
        }
    }
}

TEST_F(AnimationTest, ACycleListsTheTimeCurvesOfNodesThatAreDeclaredAnimated) {
    SetOptionsFile(
        "ExtendedNode{_type = 'joint', _anim = true, power = 'float'}\n"
        "NewNode{_type = 'useBackground', _header = 'CLIP', _base = 'anim'}");
    Mel("createNode transform -n plain; createNode useBackground -n clip; createNode joint -n arm;"
        "addAttr -ln power -at \"float\" -k 1 arm; setDrivenKeyframe -cd arm.power -dv 0 -v 1 arm.ty;"
        "createNode animCurveTL -n keyless; connectAttr keyless.output arm.tz;"
        "setKeyframe -t 12 -v 0.5 -itt flat -ott flat arm.power;");
    Key("plain.tx", 0, 1);
    for (const std::string form : {"-yrt_version=3;", "-yrt_version=4;", "-ascii=0;"}) {
        SCOPED_TRACE(form);
        ExportAndLoad(form + "-animTakeOptions=3;");
        const std::vector<YRT::XAnimCurveList>& lists = model.GetAnimCycle(0)->GetAnimCurveLists();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_STREQ(lists[0].GetName(), "acarm");
        EXPECT_EQ(lists[0].GetNodeId(), Get("arm").GetID());
        ASSERT_EQ(lists[0].GetCurves().size(), 1u);
        EXPECT_STREQ(lists[0].GetCurves()[0].GetAttrName(), "power");
        EXPECT_THAT(lists[0].GetCurves()[0].GetKeys(), ElementsAre(YRT::XAnimCurveKey{12, 0.5f, 0, 0}));
    }
    const std::string cycle = Chunk(ExportAndLoad("-animTakeOptions=1;"), "ANIM_CYCLE \"untitled\"");
    EXPECT_THAT(cycle, Not(HasSubstr("ANIM_CURVE_LIST")));
    EXPECT_THAT(cycle, HasSubstr("\tCLIP clip\n\t{\n\t\tid "));
}

}  // namespace
