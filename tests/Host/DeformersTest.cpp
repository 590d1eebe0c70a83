#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>

#include "Support/HostTest.h"

namespace {

using testing::HasSubstr;
using DeformersTest = HostTest;
using NodeNames = std::vector<std::string>;

TEST_F(DeformersTest, StackBetweenAnOriginalAndTheShape) {
    Mel(R"(polyCube -n box; polyCube -n other; polyCube -n goal; createNode joint -n bone;
           cluster -n pinch box.vtx[1:2] other; skinCluster -n skin bone box;
           blendShape -foc -n morph goal box; cluster -e -g box.vtx[5] pinch;)");
    const std::pair<const char*, const char*> links[] = {
        {"polyCube1.output", "boxShapeOrig.inMesh"},
        {"boxShapeOrig.worldMesh[0]", "tweak1.input[0].inputGeometry"},
        {"tweak1.outputGeometry[0]", "morph.input[0].inputGeometry"},
        {"morph.outputGeometry[0]", "pinch.input[0].inputGeometry"},
        {"pinch.outputGeometry[0]", "skin.input[0].inputGeometry"},
        {"skin.outputGeometry[0]", "boxShape.inMesh"},
        {"pinch.outputGeometry[1]", "otherShape.inMesh"},
        {"pinchHandle.worldMatrix[0]", "pinch.matrix"},
        {"goalShape.worldMesh[0]", "morph.it[0].itg[0].iti[6000].igt"},
    };
    for (const auto& [from, to] : links)
        EXPECT_EQ(MelInt(std::string("isConnected ") + from + " " + to), 1) << from;
    EXPECT_EQ(MelStrings("sets -q pinchSet"),
              (NodeNames{"boxShape.vtx[1:2]", "boxShape.vtx[5]", "otherShape.vtx[0:7]"}));
    EXPECT_EQ(MelInt("getAttr boxShapeOrig.intermediateObject"), 1);
    EXPECT_EQ(MFnMesh(GetNode("boxShapeOrig")).numVertices(), 8);

    MObjectArray shapes;
    ASSERT_TRUE(MFnGeometryFilter(GetNode("pinch")).getOutputGeometry(shapes));
    ASSERT_EQ(shapes.length(), 2u);
    EXPECT_TRUE(shapes[0] == GetNode("boxShape") && shapes[1] == GetNode("otherShape"));
}

TEST_F(DeformersTest, ASkinBindsTheSkeletonInItsPoseByDistance) {
    Mel(R"(polyPlane -n sheet -sx 1 -sy 1; createNode joint -n hip; setAttr hip.t -0.5 0 0.5;
           createNode joint -n knee -p hip; setAttr knee.tx 1; skinCluster -n skin hip sheet;
           setAttr knee.tx 7; select hip; gotoBindPose;)");
    EXPECT_EQ(MelStrings("skinCluster -q -inf skin"), (NodeNames{"hip", "knee"}));
    EXPECT_NEAR(MelFloat("getAttr knee.tx"), 1, 1e-9);

    MDoubleArray weights;
    unsigned influences = 0;
    ASSERT_TRUE(MFnSkinCluster(GetNode("skin")).getWeights(GetPath("sheet"), {}, weights, influences));
    const float expected[] = {1, 0, 0, 1, 0.8f, 0.2f, 0.2f, 0.8f};
    ASSERT_EQ(weights.length(), std::size(expected));
    for (unsigned i = 0; i < weights.length(); ++i) EXPECT_NEAR(weights[i], expected[i], 1e-6) << i;
}

// Maya's reference calls the size a hint for memory; getAttr -size counts the elements that were set or
// connected.
TEST_F(DeformersTest, ASizeGivesAnArrayRoomButNoElements) {
    Mel("polyCube -n box; createNode joint -n bone; skinCluster -n skin bone box;");
    const struct {
        const char* script;
        const char* array;
        std::vector<int> indices;
    } cases[] = {
        {"setAttr -s 20 skin.wl", "skin.wl", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"setAttr -s 2 skin.wl", "skin.wl", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"setAttr -s 4 boxShape.pt", "boxShape.pt", {}},
        {"setAttr -s 4 boxShape.pt; setAttr boxShape.pt[6].px 1", "boxShape.pt", {6}},
    };
    for (const auto& [script, array, indices] : cases) {
        Mel(script);
        EXPECT_EQ(MelInt(std::string("getAttr -s ") + array), std::ssize(indices)) << script;
        EXPECT_EQ(MelInts(std::string("getAttr -mi ") + array), indices) << script;
    }
    EXPECT_THAT(MelError("setAttr -s -1 skin.wl"), HasSubstr("Invalid size -1"));
}

TEST_F(DeformersTest, ASkinReadsEachInfluenceAndKeepsItsBindPoseAsMayaDoes) {
    Mel(R"(polyPlane -n sheet; createNode transform -n rig; setAttr rig.ty 3; createNode joint -n hip -p rig;
           createNode joint -n knee -p hip; setAttr knee.tx 2; skinCluster -n skin hip knee sheet;)");
    const std::pair<const char*, const char*> links[] = {
        {"hip.lockInfluenceWeights", "skin.lockWeights[0]"},
        {"knee.liw", "skin.lw[1]"},
        {"hip.objectColorRGB", "skin.influenceColor[0]"},
        {"knee.obcc", "skin.ifcl[1]"},
        {"bindPose1.message", "skin.bindPose"},
        {"rig.msg", "bindPose1.members[0]"},
        {"hip.msg", "bindPose1.m[1]"},
        {"knee.msg", "bindPose1.m[2]"},
        {"bindPose1.world", "bindPose1.parents[0]"},
        {"bindPose1.m[0]", "bindPose1.p[1]"},
        {"bindPose1.m[1]", "bindPose1.p[2]"},
        {"hip.bindPose", "bindPose1.worldMatrix[1]"},
        {"knee.bps", "bindPose1.wm[2]"},
    };
    for (const auto& [from, to] : links)
        EXPECT_EQ(MelInt(std::string("isConnected ") + from + " " + to), 1) << from << " to " << to;
    EXPECT_EQ(MelStrings("nodeType bindPose1"), NodeNames{"dagPose"});
    EXPECT_EQ(MelInt("getAttr bindPose1.bindPose"), 1);
    EXPECT_THAT(MelFloats("getAttr bindPose1.xm[0]"),
                FloatsNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 1}));
    EXPECT_THAT(MelFloats("getAttr bindPose1.xm[2]"),
                FloatsNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1}));
    // Another skin on the skeleton shares its bind pose, which takes in the joints that it lacked.
    Mel("polyPlane -n other; createNode joint -n toe -p knee; setAttr toe.tx 1; skinCluster -n skin2 knee "
        "toe other");
    EXPECT_EQ(MelInt("isConnected bindPose1.msg skin2.bp"), 1);
    EXPECT_EQ(MelInt("objExists bindPose2"), 0);
    EXPECT_EQ(MelInt("isConnected toe.msg bindPose1.m[3]"), 1);
    EXPECT_EQ(MelInt("isConnected bindPose1.m[2] bindPose1.p[3]"), 1);
    EXPECT_EQ(MelStrings("listConnections -s 1 -d 0 bindPose1.m"), (NodeNames{"rig", "hip", "knee", "toe"}));

    // Binding adds the lock to the joint; one that binds nothing has none.
    Mel("createNode joint -n spare");
    EXPECT_EQ(MelInt("objExists hip.liw"), 1);
    EXPECT_EQ(MelInt("objExists spare.liw"), 0);
}

TEST_F(DeformersTest, RefusalsLeaveNothingBehind) {
    Mel("polyCube -n box; polyCube -n bound; polyPlane -n sheet; createNode joint -n bone;"
        "skinCluster bone bound; select -cl;");
    const NodeNames before = MelStrings("ls");
    for (const char* script : {"cluster", "cluster bone", "cluster box.f[0]", "deformer -type lambert box",
                               "skinCluster box", "skinCluster bone", "skinCluster bone bound",
                               "blendShape sheet box", "cluster -e -g box skinCluster1"}) {
        EXPECT_NE(MelError(script), "") << script;
        EXPECT_EQ(MelStrings("ls"), before) << script;
    }
}

}  // namespace
