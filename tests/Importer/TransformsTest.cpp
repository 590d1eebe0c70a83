#include <maya/MFnIkJoint.h>
#include <maya/MFnTransform.h>

#include <cmath>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ImportTransforms = ImportTest;

TEST_F(ImportTransforms, KeepTheirOrientationInEveryRotationOrder) {
    const struct {
        int stored, inMaya;
    } orders[] = {{XBone::kXYZ, 0}, {XBone::kYZX, 1}, {XBone::kZXY, 2}, {XBone::kXZY, 3},
                  {XBone::kYXZ, 4}, {XBone::kZYX, 5}, {17, 0}};
    const float unit = 1 / std::sqrt(30.0f);
    XBoneTransform pose;
    pose.rotation = {unit, 2 * unit, 3 * unit, 4 * unit};
    pose.scale = {15, 15, 15};
    pose.translate = {7, 8, 9};
    for (const auto& [stored, inMaya] : orders) {
        XBone& bone = MakeBone("bone" + std::to_string(stored));
        bone.SetBindPose(pose);
        bone.SetRotateOrder(stored);
    }

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    for (const auto& [stored, inMaya] : orders) {
        const std::string name = "bone" + std::to_string(stored);
        EXPECT_EQ(MelInt("getAttr " + name + ".rotateOrder"), inMaya) << name;
        EXPECT_THAT(MelFloats("getAttr " + name + ".worldMatrix"),
                    FloatsNear({2, 14, -5, 0, -10, 5, 10, 0, 11, 2, 10, 0, 7, 8, 9, 1}, 1e-5))
            << name;
    }
}

TEST_F(ImportTransforms, GetEveryValueButThePivotTranslations) {
    ASSERT_TRUE(ImportPath(YRT_SOURCE_DIR "/tests/YRT/Samples/Transforms.yrt"));
    EXPECT_THAT(Complaints(), IsEmpty());
    const struct {
        const char* plug;
        std::vector<double> values;
    } cases[] = {
        {"hip.scalePivot", {1, 2, 3}},
        {"hip.rotatePivot", {4, 5, 6}},
        {"hip.shear", {0.5, 0.25, 0.125}},
        {"hip.worldMatrix", {-2, 0, 0, 0, -2, 4, 0, 0, -2, 1, -8, 0, 119, 191, 333, 1}},
    };
    for (const auto& [plug, values] : cases)
        EXPECT_THAT(MelFloats(std::string("getAttr ") + plug), FloatsNear(values)) << plug;
    for (const char* plug : {"hip.visibility", "hip.inheritsTransform", "knee.segmentScaleCompensate"})
        EXPECT_FALSE(GetPlug(plug).asBool()) << plug;

    // The file's limits are -n and 10 + n, for x, y and z of translate, rotate and scale.
    // A limit that the file does not hold keeps the default of a new joint.
    const MFnTransform hip(GetNode("hip")), knee(GetNode("knee")), fresh(MFnIkJoint().create());
    int n = 0;
    for (const int first :
         {MFnTransform::kTranslateMinX, MFnTransform::kRotateMinX, MFnTransform::kScaleMinX}) {
        for (int axis = 0; axis < 3; ++axis) {
            const auto least = static_cast<MFnTransform::LimitType>(first + 2 * axis);
            const auto most = static_cast<MFnTransform::LimitType>(least + 1);
            EXPECT_EQ(hip.limitValue(least), -++n);
            EXPECT_EQ(hip.limitValue(most), 10 + n);
            EXPECT_FALSE(hip.isLimited(least));
            EXPECT_EQ(knee.limitValue(most), fresh.limitValue(most));
        }
    }
}

TEST_F(ImportTransforms, JointsGetTheirOrientAndInfluencesBecomeJointsWithPivots) {
    XBone &joint = MakeBone<XJoint>("joint"), &bound = MakeBone("bound"), &plain = MakeBone("plain");
    for (XBone* bone : {&joint, &bound, &plain}) {
        bone->SetJointOrient({0.5f, 0, 0, std::sqrt(0.75f)});
        bone->SetRotatePivot({1, 2, 3});
    }
    Make<XSkinCluster>("skin").SetInfluences({&bound});

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(MelStrings("ls -type joint"), testing::UnorderedElementsAre("bound", "joint"));
    EXPECT_THAT(MelFloats("getAttr joint.jointOrient"), FloatsNear({60, 0, 0}, 1e-4));
    EXPECT_THAT(MelFloats("getAttr joint.rotatePivot"), FloatsNear({0, 0, 0}));
    EXPECT_THAT(MelFloats("getAttr bound.jointOrient"), FloatsNear({0, 0, 0}));
    EXPECT_THAT(MelFloats("getAttr bound.rotatePivot"), FloatsNear({1, 2, 3}));
}

TEST_F(ImportTransforms, AChainUnderAScaledJointTakesOutItsScale) {
    const auto pose = [](float scale, XQuat rotation, XVec3 translation) {
        XBoneTransform values;
        values.scale = {scale, scale, scale};
        values.rotation = rotation;
        values.translate = translation;
        return values;
    };
    const float half = std::sqrt(0.5f);
    XBone& root = MakeBone<XJoint>("root");
    XBone& shoulder = MakeBone<XJoint>("shoulder", &root);
    XBone& elbow = MakeBone<XJoint>("elbow", &shoulder);
    XBone& hand = MakeBone<XJoint>("hand", &elbow);
    MakeBone<XJoint>("loose", &MakeBone("group", &root));
    root.SetBindPose(pose(2, {0, 0, 0, 1}, {0, 0, 0}));
    shoulder.SetBindPose(pose(1, {0, 0, half, half}, {1, 0, 0}));  // A quarter turn about z.
    elbow.SetBindPose(pose(1, {0, 0, 0, 1}, {1, 0, 0}));
    hand.SetBindPose(pose(1, {0, 0, 0, 1}, {0, 2, 0}));

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("isConnected root.s shoulder.is"), 1);
    EXPECT_EQ(MelInt("isConnected shoulder.s elbow.is"), 1);
    EXPECT_THAT(MelStrings("listConnections loose.is"), IsEmpty());
    // The shoulder's axes are turned but not scaled: (2, 0, 0) is the root's scale applied to its place. The
    // elbow is one along the shoulder's x, now world y, and the hand two along its y, now world -x.
    EXPECT_THAT(MelFloats("getAttr shoulder.worldMatrix"),
                FloatsNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1}, 1e-5));
    EXPECT_THAT(MelFloats("getAttr elbow.worldMatrix"),
                FloatsNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1}, 1e-5));
    EXPECT_THAT(MelFloats("getAttr hand.worldMatrix"),
                FloatsNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}, 1e-5));
}

TEST_F(ImportTransforms, BonesThatDeformASkinKeepTheirParentsScale) {
    XBoneTransform scaled;
    scaled.scale = {2, 2, 2};
    XBoneTransform along;
    along.translate = {1, 0, 0};
    XBone& root = MakeBone("root");
    XBone& child = MakeBone("child", &root);
    XBone& grandchild = MakeBone("grandchild", &child);
    root.SetBindPose(scaled);
    child.SetBindPose(along);
    grandchild.SetBindPose(along);
    XJoint& loose = MakeBone<XJoint>("loose", &root);
    loose.SetSegmentScaleCompensate(false);
    Make<XSkinCluster>("skin").SetInfluences({&root, &child, &grandchild, &loose});

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("ls -type joint"),
                testing::UnorderedElementsAre("root", "child", "grandchild", "loose"));
    for (const char* name : {"child", "grandchild", "loose"})
        EXPECT_THAT(MelStrings(std::string("listConnections ") + name + ".is"), IsEmpty()) << name;
    EXPECT_THAT(MelFloats("getAttr grandchild.worldMatrix"),
                FloatsNear({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 4, 0, 0, 1}, 1e-5));
}

TEST_F(ImportTransforms, APlacementIsATransformOfItsOwnType) {
    MakeBone("child", &MakeBone<XTexPlacement3D>("|rig|place", &MakeBone("rig")));
    ASSERT_TRUE(ImportModel());
    EXPECT_EQ(MelString("nodeType \"|rig|place\""), "place3dTexture");
    EXPECT_TRUE(MelInt("objExists \"|rig|place|child\""));
}

std::string BoneChunk(const std::string& head, const char* links) {
    return "BONE " + head + '\n' +
           FileText::Replaced(FileText::BoneLines(), "parent 0\n\tchild_joints 0", links) + "}\n";
}

TEST_F(ImportTransforms, ABoneListedTwiceOrInALoopIsBuiltOnce) {
    const auto bone = BoneChunk;
    ASSERT_TRUE(ImportText(bone("a { id 1", "parent 0 child_joints 3 2 2 77") +
                           bone("b { id 2", "parent 1 child_joints 3 1 2 3") +
                           bone("c { id 3", "parent 0 child_joints 0")));
    EXPECT_THAT(shown.warnings,
                ElementsAre("Chunk BONE a refers to node 77, which the file does not hold",
                            "Bone a is not built again under b: its child lists lead back to it",
                            "Bone b is not built again under b: its child lists lead back to it"));
    EXPECT_THAT(shown.errors, IsEmpty());
    EXPECT_THAT(MadeNodes("transform", "-long"), ElementsAre("|a", "|a|b", "|c"));
}

TEST_F(ImportTransforms, BonesInACycleOfParentsAreBuiltWhereAChildListNamesThem) {
    ASSERT_TRUE(ImportText(BoneChunk("a { id 1", "parent 2 child_joints 1 2") +
                           BoneChunk("b { id 2", "parent 1 child_joints 1 1") +
                           BoneChunk("c { id 3", "parent 3 child_joints 1 3") +
                           BoneChunk("root { id 4", "parent 0 child_joints 3 1 3 5") +
                           BoneChunk("under { id 5", "parent 1 child_joints 1 6") +
                           BoneChunk("underUnder { id 6", "parent 5 child_joints 0") +
                           BoneChunk("unlisted { id 7", "parent 8 child_joints 0") +
                           BoneChunk("unlistedParent { id 8", "parent 7 child_joints 0")));
    const std::string cycle = "Bones in a cycle of parents, built only where a child list names them: ";
    EXPECT_THAT(shown.warnings,
                ElementsAre(cycle + "a, b", cycle + "c", cycle + "unlisted, unlistedParent",
                            "Bone a is not built again under b: its child lists lead back to it",
                            "Bone c is not built again under c: its child lists lead back to it"));
    EXPECT_THAT(shown.errors, IsEmpty());
    // Each is built under the Maya node of its parent, as far as that exists when it is built.
    EXPECT_THAT(
        MadeNodes("transform", "-long"),
        testing::UnorderedElementsAre("|root", "|a", "|a|b", "|c", "|a|under", "|a|under|underUnder"));
}

TEST_F(ImportTransforms, ALongCycleIsNamedInPartAndNoNameSteersTheConsole) {
    constexpr int kRing = 21;
    std::string text;
    std::string shownNames = "ring\\x1b[2J";
    for (int i = 0; i < kRing; ++i) {
        const std::string name = i == 0 ? "ring\x1b[2J" : "ring" + std::to_string(i);
        const std::string links = "parent " + std::to_string((i + kRing - 1) % kRing + 1) +
                                  " child_joints 1 " + std::to_string((i + 1) % kRing + 1);
        text += BoneChunk(name + " { id " + std::to_string(i + 1), links.c_str());
    }
    // From the first bone up through its parents.
    for (int i = kRing - 1; i > 1; --i) shownNames += ", ring" + std::to_string(i);
    ASSERT_TRUE(ImportText(text));
    EXPECT_THAT(shown.warnings,
                ElementsAre("Bones in a cycle of parents, built only where a child list names them: " +
                            shownNames + " and 1 more, 21 in all"));
}

TEST_F(ImportTransforms, AFailedBoneCostsOnlyItsOwnSubtree) {
    XBone& root = MakeBone("root");
    MakeBone("first", &root);
    MakeBone("lostChild", &MakeBone<XJoint>("lost", &root));
    MakeBone("third", &root);
    MakeBone<XJoint>("lostRoot");
    host::FailCall("MFnIkJoint::create", 0, 2);

    EXPECT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings,
                ElementsAre("Failed to create transform node lostRoot", "Could not create child transform"));
    EXPECT_THAT(shown.errors, SizeIs(2));
    EXPECT_THAT(MadeNodes("transform"), ElementsAre("root", "first", "third"));
}

TEST_F(ImportTransforms, AHierarchyOfAnyDepthArrives) {
    constexpr unsigned kDepth = 100'000;
    XBone* bone = nullptr;
    for (unsigned i = 1; i <= kDepth; ++i) bone = &MakeBone("level" + std::to_string(i), bone);
    MakeMesh("leaf", *bone);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(GetPath("leaf").length(), kDepth + 1);
}

}  // namespace
}  // namespace YRT::Importer
