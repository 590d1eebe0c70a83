#include <array>

#include <maya/MFnMesh.h>
#include <maya/MFnTransform.h>

#include "Support/ExportTest.h"

namespace {

using testing::HasSubstr;

class ExportTransforms : public ExportTest {
protected:
    static constexpr double kSixDigits = 2e-3;

    void ExpectWorldMatrixOfHost(const char* name, double scalingFactor = 1) {
        const MMatrix expected = GetPath(name).inclusiveMatrix();
        const YRT::XMat44& loaded = Get<YRT::XBone>(name).GetWorldMatrix(true);
        for (unsigned row = 0; row < 4; ++row) {
            for (unsigned column = 0; column < 3; ++column) {
                EXPECT_NEAR(loaded.m[row][column], expected[row][column] * (row == 3 ? scalingFactor : 1),
                            kSixDigits)
                    << name << " [" << row << "][" << column << "]";
            }
        }
    }

    void ExpectWorldPointsOfHost(const std::string& name, double scalingFactor) {
        MPointArray expected;
        MFnMesh(GetPath(name + "Shape")).getPoints(expected, MSpace::kWorld);
        const YRT::XVec3Array& points = Get<YRT::XGeometry>(name + "Shape").GetPoints();
        const MMatrix world(Get<YRT::XBone>(name).GetWorldMatrix(true).m);
        ASSERT_EQ(points.size(), expected.length());
        for (unsigned i = 0; i < expected.length(); ++i) {
            const MVector loaded = MPoint(points[i].x, points[i].y, points[i].z) * world;
            EXPECT_TRUE(loaded.isEquivalent(MVector(expected[i]) * scalingFactor, kSixDigits))
                << name << ' ' << i;
        }
    }

    /// Uniform scales above whatever is rotated, so that no local matrix has shear.
    void MakeRig() {
        Mel(R"(createNode transform -n root; setAttr root.t 1 2 3; setAttr root.r 10 20 30; setAttr root.s 2 2 2;
               setAttr root.rp 1 0 2; setAttr root.sp 0 3 1; setAttr root.rpt 0.5 0 0; setAttr root.spt 0 0.25 0;
               setAttr root.ra 5 0 15; setAttr root.ro 4;
               createNode joint -n hip -p root; setAttr hip.t 0 4 0; setAttr hip.r 0 45 0; setAttr hip.jo 30 0 10;
               setAttr hip.ra 0 0 20; setAttr hip.s 1.5 1.5 1.5;
               createNode joint -n knee -p hip; setAttr knee.t 2 0 1; setAttr knee.r 70 0 0; setAttr knee.s 0.5 0.5 0.5;
               createNode joint -n foot -p knee; setAttr foot.t 1 1 0; setAttr foot.ssc 0; setAttr foot.s 1 2 3;
               createNode transform -n free -p root; setAttr free.it 0; setAttr free.t 5 0 0; setAttr free.r 0 0 60;
               setAttr free.s 1 2 3; setAttr free.rp 1 1 0; setAttr free.ra 0 25 0;)");
    }
    static constexpr const char* kRig[] = {"root", "hip", "knee", "foot", "free"};
};

TEST_F(ExportTransforms, LoadedWorldMatricesAreTheHosts) {
    MakeRig();
    for (const std::string options : {"", "-ascii=0;", "-compact=1;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad("-remove_scale=0;-scaling_factor=2.5;" + options);
        for (const char* name : kRig) ExpectWorldMatrixOfHost(name, 2.5);
        EXPECT_EQ(Get<YRT::XBone>("foot").GetParent(), &Get("knee"));
        EXPECT_EQ(Get<YRT::XBone>("root").GetRotateOrder(), YRT::XBone::kYXZ);
    }

    Mel("setAttr root.sh 0.5 0.25 0.1; setAttr root.s 1 -2 3; setAttr hip.s 3 2 1;");
    ExportAndLoad("-remove_scale=0;");
    for (const char* name : kRig) ExpectWorldMatrixOfHost(name);
}

TEST_F(ExportTransforms, AJointCompensatesOnlyForAScaleThatReachesItsInverseScale) {
    MakeRig();
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        if (connected) Mel("connectAttr hip.s knee.is");
        ExportAndLoad("-remove_scale=0;");
        EXPECT_FALSE(Get<YRT::XJoint>("hip").GetSegmentScaleCompensate()) << "root is no joint";
        EXPECT_EQ(Get<YRT::XJoint>("knee").GetSegmentScaleCompensate(), connected);
        EXPECT_FALSE(Get<YRT::XJoint>("foot").GetSegmentScaleCompensate());
        for (const char* name : {"knee", "foot"}) ExpectWorldMatrixOfHost(name);
    }
}

TEST_F(ExportTransforms, Version3HoldsATransformThatDoesNotInheritRelativeToItsParent) {
    MakeRig();
    Mel("setAttr root.rpt 0 0 0; setAttr root.spt 0 0 0;");
    ExportAndLoad("-remove_scale=0;-yrt_version=3;");
    ExpectWorldMatrixOfHost("free");
}

TEST_F(ExportTransforms, RemovedScaleGoesIntoThePoints) {
    MakeRig();
    Mel(R"(setAttr root.sp 0 0 0; polyCube -n shoe; parent -r shoe knee; setAttr shoe.t 1 2 0; setAttr shoe.s 1 2 4;
           setAttr shoe.r 0 30 0; setAttr shoe.rp 0 1 1;
           polyCube -n loose; parent -r loose root; setAttr loose.it 0; setAttr loose.t 3 0 1; setAttr loose.s 3 1 2;)");
    for (const std::string options : {"", "-compact=1;", "-yrt_new_mesh=0;-ascii=0;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad("-remove_scale=1;-scaling_factor=0.5;" + options);
        ExpectWorldPointsOfHost("shoe", 0.5);
        ExpectWorldPointsOfHost("loose", 0.5);
        EXPECT_EQ(Get<YRT::XBone>("shoe").GetScale(true), (YRT::XVec3{1, 1, 1}));
    }
}

TEST_F(ExportTransforms, BoundsAreScaledAsTheTranslationBesideThem) {
    // A unit cube at 10 under a group scaled by 2: its bounds, in the group's space, are 9.5 to 10.5 in x.
    Mel("polyCube -n box; setAttr box.t 100 0 0; createNode transform -n group; setAttr group.s 2 2 2;"
        "polyCube -n inner; parent -r inner group; setAttr inner.t 10 0 0;");
    const struct {
        const char* options;
        const char* node;
        YRT::XVec3 min, max;
    } cases[] = {
        {"-remove_scale=0;-scaling_factor=0.01;",
         "box",
         {0.995F, -0.005F, -0.005F},
         {1.005F, 0.005F, 0.005F}},
        {"-remove_scale=1;-scaling_factor=0.01;",
         "box",
         {0.995F, -0.005F, -0.005F},
         {1.005F, 0.005F, 0.005F}},
        {"-remove_scale=0;-scaling_factor=0.01;",
         "inner",
         {0.095F, -0.005F, -0.005F},
         {0.105F, 0.005F, 0.005F}},
        {"-remove_scale=1;-scaling_factor=0.01;", "inner", {0.19F, -0.01F, -0.01F}, {0.21F, 0.01F, 0.01F}},
        {"-remove_scale=1;-scaling_factor=1;", "inner", {19, -1, -1}, {21, 1, 1}},
    };
    const auto axes = [](const YRT::XVec3& v) { return std::array{v.x, v.y, v.z}; };
    for (const auto& [options, node, min, max] : cases) {
        SCOPED_TRACE(std::string(options) + ' ' + node);
        ExportAndLoad(options);
        const YRT::XBone& bone = Get<YRT::XBone>(node);
        const auto low = axes(min), high = axes(max), written = axes(bone.GetMinBound()),
                   writtenHigh = axes(bone.GetMaxBound()), translate = axes(bone.GetTranslate(true));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(written[axis], low[axis], 1e-6) << axis;
            EXPECT_NEAR(writtenHigh[axis], high[axis], 1e-6) << axis;
        }
        // The bounds hold the node's points where its translation puts them.
        for (const YRT::XVec3& point : Get<YRT::XGeometry>(std::string(node) + "Shape").GetPoints()) {
            for (int axis = 0; axis < 3; ++axis) {
                const float placed = axes(point)[axis] + translate[axis];
                EXPECT_LE(placed, high[axis] + 1e-6F) << axis;
                EXPECT_GE(placed, low[axis] - 1e-6F) << axis;
            }
        }
    }
}

TEST_F(ExportTransforms, AZeroScaleLeavesItsRowOfTheMatrixUndivided) {
    Mel("createNode transform -n flat; setAttr flat.s 2 0 2; setAttr flat.t 1 2 3;");
    for (const char* options : {"", "-compact=1;"}) {
        EXPECT_THAT(ExportAndLoad(options),
                    HasSubstr("bind_pose_matrix\n\t\t1 0 0 0\n\t\t0 0 0 0\n\t\t0 0 1 0\n\t\t1 2 3 1\n"));
    }
}

TEST_F(ExportTransforms, WritesOnlyTheLimitsThatAreOnAndDoesNotScaleThem) {
    Mel("createNode transform -n slider; setAttr slider.v 0;");
    MFnTransform slider(GetNode("slider"));
    slider.setLimit(MFnTransform::kTranslateMinY, -4);
    slider.enableLimit(MFnTransform::kTranslateMinY, true);
    slider.setLimit(MFnTransform::kScaleMaxZ, 7);
    slider.enableLimit(MFnTransform::kScaleMaxZ, true);

    // Another transform limits every channel, each with a pair of its own, so that no line shows another's.
    Mel("createNode transform -n boxed;");
    MFnTransform boxed(GetNode("boxed"));
    const struct {
        MFnTransform::LimitType type;
        double value;
    } limits[] = {
        {MFnTransform::kTranslateMinX, -1}, {MFnTransform::kTranslateMaxX, 1.5},
        {MFnTransform::kTranslateMinY, -2}, {MFnTransform::kTranslateMaxY, 2.5},
        {MFnTransform::kTranslateMinZ, -3}, {MFnTransform::kTranslateMaxZ, 3.5},
        {MFnTransform::kRotateMinX, -0.1},  {MFnTransform::kRotateMaxX, 0.15},
        {MFnTransform::kRotateMinY, -0.2},  {MFnTransform::kRotateMaxY, 0.25},
        {MFnTransform::kRotateMinZ, -0.3},  {MFnTransform::kRotateMaxZ, 0.35},
        {MFnTransform::kScaleMinX, 0.1},    {MFnTransform::kScaleMaxX, 1.25},
        {MFnTransform::kScaleMinY, 0.2},    {MFnTransform::kScaleMaxY, 2.25},
        {MFnTransform::kScaleMinZ, 0.3},    {MFnTransform::kScaleMaxZ, 3.25},
    };
    for (const auto& [type, value] : limits) {
        ASSERT_TRUE(boxed.setLimit(type, value));
        ASSERT_TRUE(boxed.enableLimit(type, true));
    }

    const std::string text = ExportAndLoad("-scaling_factor=10;");
    EXPECT_THAT(text, HasSubstr("\ttranslate_limit_x -INF +INF\n\ttranslate_limit_y -4 +INF\n"));
    EXPECT_THAT(text, HasSubstr("\tscale_limit_z -INF 7 \n"));
    EXPECT_FALSE(Get<YRT::XBone>("slider").GetVisible());
    EXPECT_THAT(
        Chunk(text, "BONE boxed"),
        HasSubstr("\ttranslate_limit_x -1 1.5 \n\ttranslate_limit_y -2 2.5 \n\ttranslate_limit_z -3 3.5 \n"
                  "\trotate_limit_x -0.1 0.15 \n\trotate_limit_y -0.2 0.25 \n\trotate_limit_z -0.3 0.35 \n"
                  "\tscale_limit_x 0.1 1.25 \n\tscale_limit_y 0.2 2.25 \n\tscale_limit_z 0.3 3.25 \n"));
}

TEST_F(ExportTransforms, AnOrientationThatChangedSinceCollectionMovesIntoTheRotation) {
    // An orient spelled afresh as the same rotation has not changed.
    Mel("createNode joint -n changed; setAttr changed.rx 20; setAttr changed.ra 0 10 0;"
        "createNode joint -n kept; setAttr kept.jo 0 0 40; createNode joint -n respelled; setAttr "
        "respelled.jo 0 0 180;");
    Init("-remove_scale=0;");
    Mel("yrtExport changed kept respelled; setAttr changed.jo 0 0 90; setAttr respelled.jo 0 0 -180;");
    const MMatrix before = GetPath("changed").inclusiveMatrix();
    ASSERT_TRUE(Save());
    LoadScene();

    EXPECT_THAT(MelFloats("getAttr changed.jo"), FloatsNear({0, 0, 0}));
    EXPECT_THAT(MelFloats("getAttr kept.jo"), FloatsNear({0, 0, 40}));
    EXPECT_THAT(MelFloats("getAttr respelled.jo"), FloatsNear({0, 0, -180}));
    EXPECT_TRUE(GetPath("changed").inclusiveMatrix().isEquivalent(before));
    ExpectWorldMatrixOfHost("changed");
}

TEST_F(ExportTransforms, AJointWithALockedOrientationIsNotReorientedAndStaysInItsPlace) {
    // The bind pose unlocks the rotation while the file is written; the lock that counts is the user's.
    for (const char* locked : {"changed.jo", "changed.rax", "changed.r", "changed.rz"}) {
        Mel("file -f -new; createNode joint -n changed; setAttr changed.rx 20; setAttr changed.ra 0 10 0;");
        Init("-remove_scale=0;");
        Mel(std::string("yrtExport changed; setAttr changed.jo 0 0 90; setAttr -lock true ") + locked);
        const MMatrix before = GetPath("changed").inclusiveMatrix();
        ASSERT_TRUE(Save());
        Mel("yrtTerminate");
        EXPECT_TRUE(GetPath("changed").inclusiveMatrix().isEquivalent(before)) << locked;
        EXPECT_THAT(MelFloats("getAttr changed.jo"), FloatsNear({0, 0, 90})) << locked;
        EXPECT_THAT(MelFloats("getAttr changed.r"), FloatsNear({20, 0, 0})) << locked;
        EXPECT_EQ(MelInt(std::string("getAttr -lock ") + locked), 1) << locked;
    }
}

TEST_F(ExportTransforms, AFailedReadOfTheSceneFailsTheExport) {
    Mel("polyCube -n box;");
    for (const char* call : {"MFnDagNode::boundingBox", "MFnTransform::getScale", "MFnTransform::isLimited",
                             "MFnMesh::getConnectedShaders", "MItGeometry::allPositions",
                             "MFnMesh::getFaceVertexTangent", "MFnMesh::getUVs"}) {
        shown.errors.clear();
        host::FailCall(call);
        EXPECT_FALSE(TryExport("-anim=0;")) << call;
        EXPECT_FALSE(shown.errors.empty()) << call;
        host::ClearFailures();
    }
}

}  // namespace
