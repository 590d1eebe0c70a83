#include <maya/MFnMesh.h>
#include <maya/MFnSet.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItGeometry.h>
#include <maya/MSelectionList.h>

#include <span>

#include "Support/HostTest.h"

namespace {

using testing::HasSubstr;
using NodeNames = std::vector<std::string>;

class DeformersTest : public HostTest {
protected:
    /// The one node that feeds the plug, by name.
    std::string SourceOf(const std::string& plug) {
        const NodeNames sources = MelStrings("listConnections -s 1 -d 0 " + plug);
        return sources.size() == 1 ? sources.front() : "(" + std::to_string(sources.size()) + " sources)";
    }

    /// Checks that each plug of a pair feeds the other.
    void ExpectLinks(std::span<const std::pair<const char*, const char*>> links) {
        for (const auto& [from, to] : links)
            EXPECT_EQ(MelInt(std::string("isConnected ") + from + " " + to), 1) << from << " to " << to;
    }
};

TEST_F(DeformersTest, StackBetweenAnOriginalAndTheShape) {
    Mel(R"(polyCube -n box; polyCube -n other; polyCube -n goal; createNode joint -n bone;
           cluster -n pinch box.vtx[1:2] other; skinCluster -n skin bone box;
           blendShape -foc -n morph goal box; cluster -e -g box.vtx[5] pinch;)");
    const std::pair<const char*, const char*> links[] = {
        {"polyCube1.output", "boxShapeOrig.inMesh"},
        {"boxShapeOrig.worldMesh[0]", "groupParts3.inputGeometry"},
        {"groupParts3.outputGeometry", "tweak1.input[0].inputGeometry"},
        {"tweak1.outputGeometry[0]", "morphGroupParts.inputGeometry"},
        {"morphGroupParts.outputGeometry", "morph.input[0].inputGeometry"},
        {"morph.outputGeometry[0]", "pinchGroupParts.inputGeometry"},
        {"pinchGroupParts.outputGeometry", "pinch.input[0].inputGeometry"},
        {"pinch.outputGeometry[0]", "skinGroupParts.inputGeometry"},
        {"skinGroupParts.outputGeometry", "skin.input[0].inputGeometry"},
        {"skin.outputGeometry[0]", "boxShape.inMesh"},
        {"otherShapeOrig.worldMesh[0]", "groupParts4.inputGeometry"},
        {"tweak2.outputGeometry[0]", "pinchGroupParts1.inputGeometry"},
        {"pinchGroupParts1.outputGeometry", "pinch.input[1].inputGeometry"},
        {"pinch.outputGeometry[1]", "otherShape.inMesh"},
        {"pinchHandle.worldMatrix[0]", "pinch.matrix"},
        {"goalShape.worldMesh[0]", "morph.it[0].itg[0].iti[6000].igt"},
    };
    ExpectLinks(links);
    EXPECT_EQ(MelStrings("sets -q pinchSet"),
              (NodeNames{"boxShape.vtx[1:2]", "boxShape.vtx[5]", "otherShape.vtx[0:7]"}));
    EXPECT_EQ(MelInt("getAttr boxShapeOrig.intermediateObject"), 1);
    EXPECT_EQ(MFnMesh(GetNode("boxShapeOrig")).numVertices(), 8);

    MObjectArray shapes;
    ASSERT_TRUE(MFnGeometryFilter(GetNode("pinch")).getOutputGeometry(shapes));
    ASSERT_EQ(shapes.length(), 2u);
    EXPECT_TRUE(shapes[0] == GetNode("boxShape") && shapes[1] == GetNode("otherShape"));
}

// As Maya's files show a lattice over two fresh meshes: the deformer's groups come first, the tweaks' take
// the numbered names after them, and on each shape the deformer's object group is the lower element.
TEST_F(DeformersTest, ANewChainNamesAndOrdersItsGroupsAsMayaDoes) {
    Mel("polyPlane -n p -sx 1 -sy 1; polyPlane -n q -sx 1 -sy 1; lattice -n ffd1 p q;");
    EXPECT_EQ(MelStrings("ls -type groupParts"),
              (NodeNames{"ffd1GroupParts", "ffd1GroupParts1", "groupParts3", "groupParts4"}));
    const std::pair<const char*, const char*> links[] = {
        {"tweak1.og[0]", "ffd1GroupParts.ig"},
        {"tweak2.og[0]", "ffd1GroupParts1.ig"},
        {"groupId3.id", "tweak1.ip[0].gi"},
        {"groupId4.id", "tweak2.ip[0].gi"},
        {"pShape.iog[0].og[0]", "ffd1Set.dsm[0]"},
        {"pShape.iog[0].og[1]", "tweakSet1.dsm[0]"},
        {"qShape.iog[0].og[0]", "ffd1Set.dsm[1]"},
        {"qShape.iog[0].og[1]", "tweakSet2.dsm[0]"},
        {"ffd1GroupId1.id", "qShape.iog[0].og[0].gid"},
    };
    ExpectLinks(links);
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
    ExpectLinks(links);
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

// As every chain that Maya saves shows it: the geometry enters each deformer through a groupParts node, one
// groupId numbers that node, the deformer's input and the object group of the shape, and the set holds that
// group; the groupParts node and the group list the same points.
TEST_F(DeformersTest, EachDeformerTakesItsGeometryThroughAGroupPartsNode) {
    const struct {
        const char* command;
        const char* deformer;
        const char* points;
    } cases[] = {
        {"cluster -n d sheet.vtx[1:2]", "d", "vtx[1:2]"},
        {"skinCluster -n d bone sheet", "d", "vtx[*]"},
        {"blendShape -n d goal sheet", "d", "vtx[*]"},
        {"lattice -n d sheet", "d", "vtx[*]"},
        {"wire -n d -w rope sheet", "d", "vtx[*]"},
        {"sculpt -n d sheet", "d", "vtx[*]"},
        {"nonLinear -n d -type bend sheet", "d", "vtx[*]"},
        {"deformer -type jiggle -n d sheet.vtx[3]", "d", "vtx[3]"},
        {"deformer -type wrap -n d sheet", "d", "vtx[*]"},
        {"cluster sheet.vtx[2]", "tweak1", "vtx[*]"},
    };
    for (const auto& [command, deformer, points] : cases) {
        Mel("file -f -new; createNode joint -n bone; polyPlane -n goal -sx 1 -sy 1;"
            "curve -n rope -d 1 -p 0 0 0 -p 1 0 0; polyPlane -n sheet -sx 1 -sy 1;");
        Mel(command);
        const std::string d = deformer;
        const std::string parts = SourceOf(d + ".ip[0].ig");
        const std::string id = SourceOf(d + ".ip[0].gi");
        EXPECT_EQ(MelString("nodeType " + parts), "groupParts") << command;
        EXPECT_EQ(MelString("nodeType " + id), "groupId") << command;
        EXPECT_EQ(MelInt("isConnected " + id + ".id " + parts + ".gi"), 1) << command;

        MStatus status;
        const MObject set = MFnGeometryFilter(GetNode(deformer)).deformerSet(&status);
        ASSERT_TRUE(status) << command;
        const std::string setName = MFnDependencyNode(set).name().asChar();
        EXPECT_EQ(MelStrings("listConnections -s 1 -d 0 " + setName + ".gn"), NodeNames{id}) << command;
        const NodeNames groups = MelStrings("listConnections -s 1 -d 0 -p 1 " + setName + ".dsm");
        ASSERT_EQ(groups.size(), 1u) << command;
        EXPECT_THAT(groups.front(), testing::StartsWith("sheetShape.instObjGroups[0].objectGroups["))
            << command;
        EXPECT_EQ(SourceOf(groups.front() + ".gid"), id) << command;
        EXPECT_EQ(MelStrings("getAttr " + groups.front() + ".gcl"), NodeNames{points}) << command;
        EXPECT_EQ(MelStrings("getAttr " + parts + ".ic"), NodeNames{points}) << command;
        EXPECT_EQ(
            MelStrings("sets -q " + setName),
            NodeNames{std::string("sheetShape.") + (std::string(points) == "vtx[*]" ? "vtx[0:3]" : points)})
            << command;
    }
}

// Editing a deformer's set edits what its groupParts node passes on, and the set's object group keeps its
// number when it is emptied and filled again.
TEST_F(DeformersTest, MembershipEditsKeepTheGroupPartsAndTheObjectGroupInAgreement) {
    Mel("polyPlane -n sheet -sx 2 -sy 1; cluster -n pinch sheet.vtx[1:2];");
    const std::string group = MelStrings("listConnections -s 1 -d 0 -p 1 pinchSet.dsm").at(0);
    const struct {
        const char* edit;
        NodeNames points;
    } cases[] = {
        {"sets -add pinchSet sheet.vtx[4] sheet.vtx[0]", {"vtx[0:2]", "vtx[4]"}},
        {"sets -rm pinchSet sheet.vtx[1]", {"vtx[0]", "vtx[2]", "vtx[4]"}},
        {"sets -rm pinchSet sheet.vtx[0:5]", {}},
        {"sets -add pinchSet sheet.vtx[5]", {"vtx[5]"}},
        {"sets -add pinchSet sheet", {"vtx[*]"}},
        {"cluster -e -g sheet.vtx[3] pinch", {"vtx[*]"}},
    };
    for (const auto& [edit, points] : cases) {
        Mel(edit);
        EXPECT_EQ(MelStrings("getAttr pinchGroupParts.ic"), points) << edit;
        EXPECT_EQ(MelStrings("getAttr " + group + ".gcl"), points) << edit;
        EXPECT_EQ(SourceOf(group + ".gid"), "pinchGroupId") << edit;
        EXPECT_EQ(MelStrings("listConnections -s 1 -d 0 -p 1 pinchSet.dsm"),
                  points.empty() ? NodeNames{} : NodeNames{group})
            << edit;
    }
    EXPECT_EQ(MelStrings("getAttr groupParts2.ic"), NodeNames{"vtx[*]"});

    // Points of another shape bring it into the deformer's chain.
    Mel("polyPlane -n cloth -sx 1 -sy 1; sets -add pinchSet cloth.vtx[3]");
    EXPECT_EQ(MelStrings("cluster -q -g pinch"), (NodeNames{"sheetShape", "clothShape"}));
    EXPECT_EQ(SourceOf("pinch.ip[1].ig"), "pinchGroupParts1");
    EXPECT_EQ(MelStrings("getAttr pinchGroupParts1.ic"), NodeNames{"vtx[3]"});
    EXPECT_EQ(MelStrings("sets -q pinchSet"), (NodeNames{"sheetShape.vtx[0:5]", "clothShape.vtx[3]"}));
}

// The history walk passes the groupParts and groupId nodes by, nearest first, and reaches what made the
// shape.
TEST_F(DeformersTest, TheApiReadsAChainOfGroupsAsMayaDoes) {
    Mel("polyPlane -n sheet -sx 1 -sy 1; cluster -n pinch sheet.vtx[1:2]; cluster -n grip sheet.vtx[0];");
    MObject shape = GetNode("sheetShape");
    const auto walk = [&](MFn::Type filter) {
        NodeNames names;
        MStatus status;
        MItDependencyGraph history(shape, filter, MItDependencyGraph::kUpstream,
                                   MItDependencyGraph::kBreadthFirst, MItDependencyGraph::kNodeLevel,
                                   &status);
        EXPECT_TRUE(status);
        for (; !history.isDone(); history.next())
            names.push_back(MFnDependencyNode(history.thisNode()).name().asChar());
        return names;
    };
    EXPECT_EQ(walk(MFn::kCluster), (NodeNames{"grip", "pinch"}));
    EXPECT_THAT(walk(MFn::kInvalid),
                testing::IsSupersetOf({"pinchGroupParts", "groupId2", "sheetShapeOrig", "polyPlane1"}));

    MSelectionList members;
    ASSERT_TRUE(MFnSet(MFnGeometryFilter(GetNode("pinch")).deformerSet()).getMembers(members, true));
    ASSERT_EQ(members.length(), 1u);
    MDagPath path;
    MObject points;
    ASSERT_TRUE(members.getDagPath(0, path, points));
    EXPECT_EQ(std::string(path.partialPathName().asChar()), "sheetShape");
    NodeNames indices;
    for (MItGeometry point(path, points); !point.isDone(); point.next())
        indices.push_back(std::to_string(point.index()));
    EXPECT_EQ(indices, (NodeNames{"1", "2"}));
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
