// Cycles, their curves and takes, as keys in the host.

#include <cmath>
#include <numbers>

#include "Support/ImportTest.h"
#include "importer/Animation/KeyWriters.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ImportAnimations : public ImportTest {
protected:
    static constexpr float kDegree = std::numbers::pi_v<float> / 180;

    XAnimCycle& MakeCycle(float start, std::uint32_t numFrames, float rate = 24) {
        XAnimCycle& cycle = *model.CreateNode<XAnimCycle>();
        cycle.SetFrameRange(start, start + static_cast<float>(numFrames - 1), numFrames);
        cycle.SetFramesPerSecond(rate);
        return cycle;
    }

    static void Sample(XTakeNode* node, const std::string& property, XFloatArray samples) {
        XTakeAttribute& attribute = node->AddAttribute(property);
        attribute.SetElementsPerSample(FloatsPerValue(attribute.GetValueKind()));
        attribute.AddSampledStream().SetSamples(std::move(samples));
    }
    /// A take of one bone, with a frame for each rotation.
    void SampleRotations(XBone& bone, const std::vector<XQuat>& rotations) {
        XFloatArray samples;
        for (const XQuat& q : rotations) {
            for (const float number : {q.x, q.y, q.z, q.w}) Append(samples, number);
        }
        Sample(MakeTake(0, static_cast<float>(rotations.size() - 1)).AddAnimatedNode(&bone), "rotation",
               samples);
    }
    static XQuat Turn(const XVec3& axis, float degrees) {
        const double half = degrees * std::numbers::pi / 360;
        const auto sine = static_cast<float>(std::sin(half));
        return {axis.x * sine, axis.y * sine, axis.z * sine, static_cast<float>(std::cos(half))};
    }

    /// Time and value of each key, in UI units.
    void ExpectKeys(const std::string& plug, std::vector<double> keys) {
        EXPECT_THAT(MelFloats("keyframe -q -tc -vc " + plug), FloatsNear(std::move(keys), 1e-3)) << plug;
    }
    void StartAgain() {
        Mel("file -force -new");
        model.Clear();
        shown.warnings.clear();
    }
};

TEST_F(ImportAnimations, TheFirstTakeArrivesThinnedAndFromTimeZero) {
    const XBone& ball = MakeBone("ball");
    Sample(MakeTake(0, 1, 25, "walk").AddAnimatedNode(&ball), "scale", {1, 1, 1, 2, 2, 2});
    XAnimationTake& take = MakeTake(10, 18, 30, "bounce");
    XTakeNode* const node = take.AddAnimatedNode(&ball);
    Sample(node, "translate", {0, 0, 7, 1, 4, 7, 2, 8, 7, 3, 4, 7, 4, 0, 7});
    Sample(node, "translate", {9, 9, 9});  // only the first counts
    Sample(node, "visible", {0});
    Sample(node, "shear", {0, 0, 0, 1, 1, 1});
    Sample(node, "spin", {0, 1});
    node->AddAttribute("scale", 3).AddPoseStream();
    XTakeAttribute& mistyped = node->AddAttribute("rotation");
    mistyped.SetValueKind(kValueFloat);
    mistyped.AddSampledStream().SetSamples({1, 2});
    Sample(take.AddAnimatedNode(&Make<XSurfaceShader>("unbuilt")), "diffuse", {0, 0, 0, 0, 1, 1, 1, 1});
    Sample(take.AddAnimatedNode(&Make<XLayeredShader>("layers")), "num_layers", {0, 1});
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelString("currentUnit -q -t"), "ntsc");
    ExpectKeys("ball.tx", {0, 0, 4, 2, 8, 4});
    ExpectKeys("ball.ty", {0, 0, 4, 8, 8, 0});
    ExpectKeys("ball.tz", {0, 7, 4, 7, 8, 7});
    ExpectKeys("ball.v", {0, 0});
    EXPECT_EQ(MelStrings("ls -type animCurve").size(), 4u);
}

TEST_F(ImportAnimations, TheFirstCycleGoesBeforeAnyTake) {
    const XBone& arm = MakeBone("arm");
    Sample(MakeTake(0, 1, 25).AddAnimatedNode(&arm), "visible", {1, 0});
    XAnimCycle& cycle = MakeCycle(5, 3, 48);
    for (std::uint32_t frame = 0; frame < 3; ++frame) {
        const float f = static_cast<float>(frame);
        cycle.FindOrAddBoneAnimKeys(arm.GetID())
            .SetKey(frame, {Turn({1, 0, 0}, 45 * f), {0, f * f, 0}, {1, 1, 3}});
    }
    cycle.FindOrAddBoneAnimKeys(Make<XLambert>("notABone").GetID());
    cycle.FindOrAddBoneAnimKeys(999);
    MakeCycle(0, 9, 60).FindOrAddBoneAnimKeys(MakeBone("leg").GetID());
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(),
                ElementsAre("Chunk ANIM_CYCLE  refers to node 999, which the file does not hold"));
    EXPECT_EQ(MelString("currentUnit -q -t"), "show");
    ExpectKeys("arm.rx", {0, 0, 2, 90});
    ExpectKeys("arm.ty", {0, 0, 1, 1, 2, 4});
    ExpectKeys("arm.sz", {0, 3});
    EXPECT_EQ(MelInt("getAttr arm.roi"), 2);
    EXPECT_EQ(MelStrings("ls -type animCurve").size(), 9u);
}

TEST_F(ImportAnimations, TheFrameRateSetsTheTimeUnitAndKeysKeepTheirSeconds) {
    const struct {
        float rate;
        const char* unit;
        double lastKey;  ///< 0 for no keys
    } cases[] = {
        {15, "game", 6},      {24.00005f, "film", 6}, {25, "pal", 6},
        {30, "ntsc", 6},      {48, "show", 6},        {50, "palf", 6},
        {60, "ntscf", 6},     {2, "sec", 3},          {29.97f, "sec", 6 / 29.97},
        {0, "sec", 0},        {-24, "sec", 0},        {NAN, "sec", 0},
        {INFINITY, "sec", 0},
    };
    for (const auto& [rate, unit, lastKey] : cases) {
        SCOPED_TRACE(rate);
        StartAgain();
        Mel("currentUnit -t sec");
        Sample(MakeTake(0, 6, rate).AddAnimatedNode(&MakeBone("ball")), "visible", {0, 1});
        ASSERT_TRUE(ImportModel());

        EXPECT_EQ(MelString("currentUnit -q -t"), unit);
        if (lastKey > 0) {
            ExpectKeys("ball.v", {0, 0, lastKey, 1});
        } else {
            EXPECT_THAT(MelStrings("ls -type animCurve"), IsEmpty());
            EXPECT_THAT(Complaints(), ElementsAre(StartsWith("Expected a positive frame rate")));
        }
    }
}

TEST_F(ImportAnimations, ARangeWithoutFiniteLengthSetsNoSampledKeysAndWarnsOnce) {
    const struct {
        float start, end;
    } cases[] = {{NAN, 6}, {0, NAN}, {-INFINITY, 6}, {0, INFINITY}, {-3e38f, 3e38f}};
    for (const auto& [start, end] : cases) {
        SCOPED_TRACE(testing::Message() << start << " to " << end);
        StartAgain();
        Sample(MakeTake(start, end).AddAnimatedNode(&MakeBone("ball")), "translate", {0, 0, 0, 1, 2, 3});
        ASSERT_TRUE(ImportModel());

        EXPECT_THAT(MelStrings("ls -type animCurve"), IsEmpty());
        EXPECT_THAT(Complaints(), ElementsAre(StartsWith("Expected a finite range of frames")));
    }

    // A cycle's curves keep their own frames, so only its samples are left out.
    StartAgain();
    const XBone& arm = MakeBone("arm");
    XAnimCycle& cycle = MakeCycle(0, 2);
    cycle.SetFrameRange(0, INFINITY, 2);
    cycle.AddAnimCurveList({"armCurves", arm.GetID(), {{"a", "ty", {{3, 2}}}}});
    for (std::uint32_t frame = 0; frame < 2; ++frame)
        cycle.FindOrAddBoneAnimKeys(arm.GetID())
            .SetKey(frame, {{}, {static_cast<float>(frame), 0, 0}, {1, 1, 1}});
    ASSERT_TRUE(ImportModel());
    ExpectKeys("arm.ty", {3, 2});
    EXPECT_THAT(MelStrings("ls -type animCurve"), ElementsAre("arm_translateY"));
    EXPECT_THAT(Complaints(), ElementsAre(StartsWith("Expected a finite range of frames")));
}

TEST_F(ImportAnimations, ACycleSamplesJoinTheCurvesOfTheirChannels) {
    // The curves are keyed first, so that the samples meet channels that a curve drives already.
    const XBone& arm = MakeBone("arm");
    XAnimCycle& cycle = MakeCycle(0, 2);
    cycle.AddAnimCurveList({"armCurves", arm.GetID(), {{"a", "ty", {{3, 2}}}, {"b", "rotateZ", {{4, 0}}}}});
    for (std::uint32_t frame = 0; frame < 2; ++frame) {
        const float f = static_cast<float>(frame);
        cycle.FindOrAddBoneAnimKeys(arm.GetID())
            .SetKey(frame, {Turn({0, 0, 1}, 90 * f), {0, 5 * f, 0}, {1, 1, 1}});
    }
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    ExpectKeys("arm.ty", {0, 0, 1, 5, 3, 2});
    ExpectKeys("arm.rz", {0, 0, 1, 90, 4, 0});
    EXPECT_EQ(MelStrings("ls -type animCurve").size(), 9u);
}

TEST_F(ImportAnimations, CurvesKeepTheirFramesAndTakeTheUnitsOfTheirAttributes) {
    const XBone& arm = MakeBone("arm");
    XAnimCycle& cycle = MakeCycle(10, 2, 12);
    cycle.AddAnimCurveList({"armCurves",
                            arm.GetID(),
                            {{"a", "rotateX", {{6, 90 * kDegree}, {12, 0}}},
                             {"b", "ty", {{0, 250}}},
                             {"c", "wobble", {{1, 0.5f}}},
                             {"d", "translateZ", {}}}});
    cycle.AddAnimCurveList({"second", arm.GetID(), {{"e", "sx", {{0, 5}}}}});
    cycle.AddAnimCurveList({"paintCurves", Make<XLambert>("paint").GetID(), {{"f", "colorG", {{2, 0.25f}}}}});
    Mel("currentUnit -l meter");
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    ExpectKeys("arm.rx", {12, 90, 24, 0});
    ExpectKeys("arm.ty", {0, 2.5});
    ExpectKeys("arm.wobble", {2, 0.5});
    ExpectKeys("paint.colorG", {4, 0.25});
    ExpectKeys("arm.sx", {});
    EXPECT_TRUE(GetPlug("arm.wobble").isKeyable());
    EXPECT_EQ(MelFloat("getAttr arm.tz"), 0);
}

TEST_F(ImportAnimations, ACurveThatFailsCostsNoOther) {
    const XBone &arm = MakeBone("arm"), &leg = MakeBone("leg");
    XAnimCycle& cycle = MakeCycle(0, 1);
    cycle.AddAnimCurveList({"unbuilt", Make<XSurfaceShader>("flat").GetID(), {{"a", "outColorR", {{0, 1}}}}});
    cycle.AddAnimCurveList({"armCurves",
                            arm.GetID(),
                            {{"b", "x\"; createNode transform -n hacked; //", {{0, 1}}},
                             {"c", "tx", {{0, 1}, {1, NAN}, {2, 3}}},
                             {"d", "ty", {{0, 2}}}}});
    cycle.AddAnimCurveList({"legCurves", leg.GetID(), {{"e", "tx", {{0, 3}}}, {"f", "ty", {{0, 4}}}}});
    host::FailCall("setAttr", 3, 1);
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(shown.warnings, ElementsAre("Error, unable to create the float attr",
                                            "Error, unable to determine unit conversion factor"));
    EXPECT_THAT(shown.errors, testing::Contains(HasSubstr("Expected finite numbers")));
    EXPECT_FALSE(MelInt("objExists hacked"));
    ExpectKeys("arm.tx", {0, 1});
    ExpectKeys("arm.ty", {0, 2});
    ExpectKeys("leg.tx", {0, 3});
    ExpectKeys("leg.ty", {0, 4});
}

TEST_F(ImportAnimations, KeysFindTheirNodesAmongNamesakes) {
    XAnimationTake& take = MakeTake(0, 1);
    Sample(take.AddAnimatedNode(&MakeBone("a|x", &MakeBone("a"))), "translate", {1, 0, 0});
    Sample(take.AddAnimatedNode(&MakeBone("b|x", &MakeBone("b"))), "translate", {2, 0, 0});
    ASSERT_TRUE(ImportModel());
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    for (const std::string copy : {"", "1"}) {
        ExpectKeys("a" + copy + "|x.tx", {0, 1});
        ExpectKeys("b" + copy + "|x.tx", {0, 2});
    }
}

TEST_F(ImportAnimations, OnlyADrivenPlugIsLeftWithoutKeys) {
    Mel("createNode transform -n a; createNode transform -n b; connectAttr a.t b.t; connectAttr a.v b.v;"
        "connectAttr a.sx b.sy; addAttr -ln delay -at time a; currentUnit -t ntsc");
    const YRU::YRUVector3KeyFrames vectors(0, {{1, 2, 3}}, 0, 0);
    const YRU::YRUFloatKeyFrames floats(0, {12}, 0, 0);
    for (const char* node : {"a", "b"}) {
        EXPECT_TRUE(SetVectorKeys(vectors, GetNode(node), "t", 1));
        EXPECT_TRUE(SetVectorKeys(vectors, GetNode(node), "s", 1));
        EXPECT_TRUE(SetFloatKeys(floats, GetNode(node), "v", 1));
    }
    EXPECT_TRUE(SetFloatKeys(floats, GetNode("a"), "delay", 1.0 / 24));
    EXPECT_FALSE(SetFloatKeys(floats, GetNode("b"), "delay", 1.0 / 24));

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("keyframe -q -kc a.t a.s a.v"), 7);
    EXPECT_EQ(MelInt("keyframe -q -kc b"), 2);
    ExpectKeys("b.sz", {0, 3});
    ExpectKeys("a.delay", {0, 15});
}

TEST_F(ImportAnimations, RotationsArriveAsAnglesOfTheNodesOwnOrder) {
    // Each angle passes a half turn, or a quarter turn, at a speed that changes, so that every key stays.
    const XVec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const float angles[][3] = {{20, 30, 40}, {70, 55, 85}, {105, 110, 115}, {160, 140, 170}, {195, 200, 205}};
    const std::pair<XBone::RotationOrder, std::string> orders[] = {
        {XBone::kXYZ, "xyz"}, {XBone::kXZY, "xzy"}, {XBone::kYXZ, "yxz"},
        {XBone::kYZX, "yzx"}, {XBone::kZXY, "zxy"}, {XBone::kZYX, "zyx"}};
    for (const auto& [order, letters] : orders) {
        SCOPED_TRACE(letters);
        StartAgain();
        std::vector<XQuat> rotations;
        for (const auto& pose : angles) {
            XQuat& q = rotations.emplace_back();
            for (const char axis : letters) q.Multiply(q, Turn(axes[axis - 'x'], pose[axis - 'x']));
        }
        XBone& bone = MakeBone("arm");
        bone.SetRotateOrder(order);
        SampleRotations(bone, rotations);
        ASSERT_TRUE(ImportModel());

        for (int frame = 0; frame < 5; ++frame) {
            const float* const pose = angles[frame];
            EXPECT_THAT(MelFloats("currentTime " + std::to_string(frame) + "; getAttr arm.r"),
                        FloatsNear({pose[0], pose[1], pose[2]}, 1e-3));
        }
    }
}

TEST_F(ImportAnimations, ARotationOrderKeyedToNoOrderIsTakenAsXyz) {
    const XBone& arm = MakeBone("arm");
    XAnimCycle& cycle = MakeCycle(0, 1);
    cycle.AddAnimCurveList({"armCurves", arm.GetID(), {{"a", "rotateOrder", {{0, 3000}}}}});
    cycle.FindOrAddBoneAnimKeys(arm.GetID()).SetKey(0, {Turn({0, 0, 1}, 30), {0, 0, 0}, {1, 1, 1}});
    ASSERT_TRUE(ImportModel());
    ExpectKeys("arm.rz", {0, 30});
}

TEST_F(ImportAnimations, AnExportedSceneComesBackInTheSamePoseAtEveryFrame) {
    LoadPlugin("sceneout");
    const auto poses = [&] {
        std::vector<double> numbers;
        for (int frame = 0; frame <= 6; ++frame) {
            for (const char* plug : {"tip.wm[0]", "follower.t", "paint.color"}) {
                for (const double number :
                     MelFloats("currentTime " + std::to_string(frame) + "; getAttr " + plug))
                    numbers.push_back(number);
            }
        }
        return numbers;
    };
    for (const std::string asTake : {"0", "1"}) {
        SCOPED_TRACE(asTake);
        StartAgain();
        Mel(R"(playbackOptions -min 0 -max 6; currentTime 0;
               for ($order = 0; $order < 6; $order++) {
                   $name = "link" + $order;
                   createNode joint -n $name;
                   if ($order > 0) parent -r $name ("link" + ($order - 1));
                   setAttr ($name + ".ro") $order; setAttr ($name + ".jo") 10 0 20; setAttr ($name + ".tx") 1;
                   setKeyframe -t 0 -v 10 -itt flat -ott flat -at r $name;
                   setKeyframe -t 6 -v 230 -itt flat -ott flat -at r $name;
               }
               createNode transform -n tip -p link5; createNode transform -n follower;
               pointConstraint tip follower; shadingNode -asShader lambert -n paint;)");
        if (asTake == "1") Mel("setKeyframe -t 0 -v 0 paint.cr; setKeyframe -t 6 -v 1 paint.cr");
        Mel("polyCube -n box; $group = `sets -renderable 1 -nss 1 -empty`; connectAttr paint.oc ($group + "
            "\".ss\");"
            "sets -fe $group box");
        const std::vector<double> before = poses();
        const std::string file = Quoted(folder.Path("out.yrt"));
        Mel("currentTime 0; file -f -type \"YRT Export\" -options \"-selective=0;-yrt_new_anims=" + asTake +
            ";\" -ea " + file);
        StartAgain();
        ASSERT_TRUE(ImportPath(folder.Path("out.yrt")));

        EXPECT_THAT(shown.errors, IsEmpty());
        EXPECT_THAT(poses(), FloatsNear(before, 1e-3));
    }
}

TEST_F(ImportAnimations, ASteadySpinKeepsItsDirectionThoughThinnedToHalfTurns) {
    const std::pair<const char*, XVec3> axes[] = {{"rx", {1, 0, 0}}, {"ry", {0, 1, 0}}, {"rz", {0, 0, 1}}};
    for (const auto& [channel, axis] : axes) {
        for (const float step : {30.0f, -30.0f}) {
            StartAgain();
            std::vector<XQuat> rotations;
            for (float frame = 0; frame <= 24; ++frame) rotations.push_back(Turn(axis, step * frame));
            SampleRotations(MakeBone("wheel"), rotations);
            ASSERT_TRUE(ImportModel());

            const std::vector<double> keys = MelFloats(std::string("keyframe -q -tc -vc wheel.") + channel);
            EXPECT_THAT(keys.size() / 2, testing::AnyOf(5u, 6u)) << channel;
            for (std::size_t i = 0; i < keys.size(); i += 2)
                EXPECT_NEAR(keys[i + 1], step * keys[i], 0.05) << channel << " at " << keys[i];
        }
    }
}

TEST_F(ImportAnimations, OddRotationsGiveSoundAngles) {
    const float half = std::sqrt(0.5f);
    XQuat locked;
    locked.Multiply(Turn({1, 0, 0}, 30), {0, half, 0, half});
    // Not of unit length; no number; in gimbal lock; of no length.
    SampleRotations(MakeBone("arm"), {{3, 0, 0, 3}, {NAN, 0, 0, 1}, locked, {0, 0, 0, 0}});
    Mel("currentUnit -a rad");
    ASSERT_TRUE(ImportModel());

    ExpectKeys("arm.rx", {0, 90 * kDegree, 2, 30 * kDegree, 3, 0});
    ExpectKeys("arm.ry", {0, 0, 2, 90 * kDegree, 3, 0});
    ExpectKeys("arm.rz", {0, 0, 2, 0, 3, 0});
}

}  // namespace
}  // namespace YRT::Importer
