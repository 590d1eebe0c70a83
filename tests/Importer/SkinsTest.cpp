#include <YRT/Deformers/Cluster.h>
#include <YRT/Deformers/FFD.h>
#include <YRT/Deformers/JointCluster.h>
#include <YRT/Deformers/Lattice.h>
#include <YRT/Deformers/NonLinearSine.h>
#include <YRT/Deformers/WireDeformer.h>
#include <YRT/Deformers/WrapDeformer.h>
#include <maya/MFnDependencyNode.h>

#include "Support/ImportTest.h"
#include "importer/Builders/Deformers.h"
#include "importer/YRU/SkinPruner.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ImportSkins : public ImportTest {
protected:
    /// Named j0, j1 and so on, and not related.
    XNodeList MakeJoints(int count) {
        XNodeList joints;
        for (int i = 0; i < count; ++i) Append(joints, &MakeBone("j" + std::to_string(i)));
        return joints;
    }

    void MakeSkin(XGeometry& geometry, const XNodeList& joints, XPointWeights weights) {
        XSkinCluster& skin = Deform(geometry, *model.CreateNode<XSkinCluster>());
        skin.SetInfluences(joints);
        skin.SetPointWeights(std::move(weights));
    }

    void MakeJointCluster(XGeometry& geometry, const XBase* joint, XIndexArray points, XFloatArray weights) {
        XJointCluster& cluster = Deform(geometry, *model.CreateNode<XJointCluster>());
        cluster.SetInfluenceJoint(joint);
        cluster.SetIndices(std::move(points));
        cluster.SetWeights(std::move(weights));
    }

    XBlendShape& MakeBlendShape(const std::string& name, XGeometry& base,
                                const std::vector<const XBase*>& shapes) {
        XBlendShape& blendShape = Deform(base, Make<XBlendShape>(name));
        std::vector<XBlendShapeTarget> targets;
        for (const XBase* shape : shapes) targets.push_back({shape ? shape->GetID() : 0, {}, "gone", 0.5f});
        blendShape.SetTargets(std::move(targets));
        return blendShape;
    }

    std::vector<double> WeightsOf(int point) {
        return MelFloats("getAttr skinCluster1.wl[" + std::to_string(point) + "].w");
    }
};

TEST_F(ImportSkins, PrunesEachPointToFourWeights) {
    const struct {
        std::vector<float> given;
        std::vector<double> kept;
    } cases[] = {
        {{0.3f, 0.1f, 0.15f, 0.2f, 0.25f}, {0.15 / 0.9, 0.2 / 0.9, 0.25 / 0.9, 0.3 / 0.9}},
        {{0.5f, 0.2f, 0.3f}, {0.2, 0.3, 0.5}},
        {{0.5f, 0.3f}, {0.4, 0.6}},
        {{0.7f, 0.6f}, {0.6, 0.7}},
        {{0.1f, 0.1f, 0.1f, 0.2f, 0.3f, 0.4f}, {0.125, 0.25, 0.375, 0.5}},
        {{1, 1, 2, 3, 4}, {1, 2, 3, 4}},
        {{NAN, 0.5f, INFINITY}, {1}},
        {{}, {}},
    };
    XPointWeights points(std::size(cases));
    for (size_t point = 0; point < points.size(); ++point) {
        for (std::uint32_t i = 0; i < cases[point].given.size(); ++i)
            Append(points[point], {cases[point].given[i], i});
    }
    XMesh& mesh = MakeMesh("bodyShape", MakeBone("body"), 3);
    MakeSkin(mesh, MakeJoints(6), points);

    const YRU::XSkinPruner pruner(mesh, 4);
    for (size_t point = 0; point < points.size(); ++point) {
        XSkinWeightArray entries;
        pruner.GetVertexWeights(point, entries);
        std::vector<double> weights;
        for (const XSkinWeight& entry : entries) weights.push_back(entry.weight);
        EXPECT_THAT(weights, FloatsNear(cases[point].kept)) << point;
    }
}

TEST_F(ImportSkins, APointWithVeryManyWeightsKeepsTheProportionsOfItsLargest) {
    constexpr std::uint32_t kSmall = 1 << 18;  // of half the weight in all
    XPointWeights points = {{{0.2f, 1}, {0.05f, 2}, {0.15f, 3}, {0.1f, 4}}};
    for (std::uint32_t i = 0; i < kSmall; ++i) Append(points[0], {0.5f / kSmall, 0});
    MakeSkin(MakeSquare("body"), MakeJoints(5), std::move(points));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(WeightsOf(0), FloatsNear({0.4, 0.1, 0.3, 0.2}, 1e-5));
}

TEST_F(ImportSkins, MergesJointClustersIntoOneSkin) {
    XMesh& mesh = MakeSquare("body");
    const XNodeList joints = MakeJoints(6);
    MakeSkin(mesh, {joints[0], joints[1], joints[2], joints[3], joints[4]},
             {{{0.1f, 0}, {0.2f, 1}, {0.25f, 2}, {0.35f, 3}},
              {{0.5f, 1}, {0.25f, 2}},
              {{0.5f, 3}, {0.5f, 5}, {0.5f, 4000}},
              {},
              {{1, 4}}});
    MakeSkin(mesh, {joints[4]}, {{{1, 0}}});
    MakeJointCluster(mesh, joints[5], {0, 4000, 1}, {0.1f, 1});
    MakeJointCluster(mesh, joints[2], {1}, {0.25f});
    MakeJointCluster(mesh, nullptr, {2}, {1});
    Deform(mesh, Make<XCluster>("plain"));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());

    EXPECT_THAT(MelStrings("ls -type geometryFilter"), ElementsAre("skinCluster1", "tweak1"));
    // j0 lost the tie of point 0, and j4 has only a point that the mesh lacks and a second skin.
    EXPECT_THAT(MelStrings("skinCluster -q -inf skinCluster1"), ElementsAre("j1", "j2", "j3", "j5"));
    EXPECT_THAT(WeightsOf(0), FloatsNear({0.2 / 0.9, 0.25 / 0.9, 0.35 / 0.9, 0.1 / 0.9}));
    EXPECT_THAT(WeightsOf(1), FloatsNear({0.5, 0.5, 0, 0}));
    EXPECT_THAT(WeightsOf(2), FloatsNear({0, 0, 1, 0}));
    EXPECT_THAT(WeightsOf(3), FloatsNear({0.25, 0.25, 0.25, 0.25}));  // as bound
    EXPECT_EQ(MelInt("getAttr skinCluster1.nw"), 1);
    EXPECT_TRUE(MFnDependencyNode(GetNode("skinCluster1")).isLocked());
    EXPECT_THAT(MelStrings("ls -sl"), ElementsAre("skinCluster1"));
}

// The weight list is sized first, which only reserves room: every row must still be found by its point.
TEST_F(ImportSkins, EveryPointOfTheFileHasItsWeights) {
    constexpr int kPoints = 8;
    XPointWeights points(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const float share = static_cast<float>(i) / (kPoints - 1);
        points[i] = {{share, 0}, {1 - share, 1}};
    }
    MakeSkin(MakeMesh("bodyShape", MakeBone("body"), 3), MakeJoints(2), std::move(points));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("getAttr -s skinCluster1.wl"), kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double share = static_cast<double>(i) / (kPoints - 1);
        EXPECT_THAT(WeightsOf(i), FloatsNear({share, 1 - share})) << i;
    }
}

TEST_F(ImportSkins, WeightsFindTheirJointWhateverMayaBinds) {
    XBone& hip = MakeBone("hip");
    MakeBone<XJoint>("knee", &hip);
    XBone& arm = MakeBone("arm");
    XBone& lost = MakeBone("lost");
    XMesh& mesh = MakeMesh("bodyShape", hip);
    MakeSkin(mesh, {&hip, &arm, &lost}, {{{0.125f, 0}, {0.25f, 1}, {0.625f, 2}}});
    const auto ids = [&](XNodeId last) {
        return ' ' + std::to_string(arm.GetID()) + ' ' + std::to_string(last) + ' ';
    };

    ASSERT_TRUE(ImportEditedModel(
        [&](const std::string& text) { return FileText::Replaced(text, ids(lost.GetID()), ids(4000)); }));
    EXPECT_THAT(Complaints(),
                ElementsAre("Chunk SKIN node1 refers to node 4000, which the file does not hold"));
    EXPECT_THAT(MelStrings("skinCluster -q -inf skinCluster1"), ElementsAre("hip", "knee", "arm"));
    EXPECT_THAT(WeightsOf(0), FloatsNear({0.125, 0, 0.25}));
}

TEST_F(ImportSkins, ABoneListedTwiceHasOneSlotAndOneWeight) {
    const XNodeList joints = MakeJoints(2);
    MakeSkin(MakeSquare("body"), {joints[0], joints[1], joints[0]},
             {{{0.25f, 0}, {0.5f, 1}, {0.25f, 2}}, {{1, 2}}, {{0.25f, 1}, {0.75f, 0}}, {}});
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("skinCluster -q -inf skinCluster1"), ElementsAre("j0", "j1"));
    const std::vector<std::vector<double>> weights = {{0.5, 0.5}, {1, 0}, {0.75, 0.25}, {0.5, 0.5}};
    for (int point = 0; point < 4; ++point)
        EXPECT_THAT(WeightsOf(point), FloatsNear(weights[point])) << point;
}

TEST_F(ImportSkins, BindsOnlyItsOwnShapeOnEveryImport) {
    XBone& body = MakeBone("body");
    MakeMesh("bareShape", body);
    MakeSkin(MakeMesh("bodyShape", body), MakeJoints(1), {{{1, 0}}});
    ASSERT_TRUE(ImportModel());
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("sets -q skinCluster1Set"), ElementsAre("body|bodyShape.vtx[0:3]"));
    EXPECT_THAT(MelStrings("sets -q skinCluster2Set"), ElementsAre("body1|bodyShape.vtx[0:3]"));
    EXPECT_THAT(MelStrings("skinCluster -q -inf skinCluster2"), ElementsAre("j1"));
}

TEST_F(ImportSkins, BuildsABlendShapeForEachGeometryBeforeItsSkin) {
    XMesh& body = MakeSquare("body");
    MakeSkin(body, MakeJoints(1), {{{1, 0}}});
    Deform(MakeSquare("cape"),
           MakeBlendShape("morph", body, {&MakeSquare("smile"), nullptr, &MakeSquare("frown")}));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());

    ExpectConnections({"morph.og[0] skinCluster1.ip[0].ig", "morph1.og[0] capeShape.inMesh",
                       "smileShape.w[0] morph.it[0].itg[0].iti[6000].igt",
                       "frownShape.w[0] morph.it[0].itg[2].iti[6000].igt"});
    EXPECT_THAT(MelFloats("getAttr morph.w"), ElementsAre(0, 0));
}

TEST_F(ImportSkins, AFailedDeformerIsAWarningAndTheLastOneFailsItsShape) {
    XMesh& wide = MakeMesh("wideShape", MakeBone("wide"), 2);
    XMesh& body = MakeSquare("body");
    MakeBlendShape("morph", body, {&wide});
    MakeSkin(body, MakeJoints(1), {{{1, 0}}});
    MakeSkin(wide, {}, {});
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, ElementsAre(StartsWith("Failed to generate skin cluster: "),
                                            "Failed to create shape node wideShape",
                                            StartsWith("Failed to create blendshape: ")));
    ExpectConnections({"skinCluster1.og[0] bodyShape.inMesh"});
}

TEST_F(ImportSkins, ADeformerMadeForAnEarlierShapeAnswersForTheLaterOnes) {
    XMesh &a = MakeSquare("a"), &b = MakeSquare("b"), &c = MakeSquare("c");
    auto &made = Make<XNonLinearSine>("made"), &refused = Make<XNonLinearSine>("refused");
    Deform(a, made);
    Deform(b, Make<XWrapDeformer>("wrap"));
    Deform(b, made);
    Deform(a, refused);
    Deform(c, refused);
    host::FailCall("nonLinear", 2, 1);  // the command that makes "refused"
    ASSERT_TRUE(ImportModel());

    const std::string refusedSine = "Failed to create non-linear-sine deformer: ";
    EXPECT_THAT(shown.warnings, ElementsAre(StartsWith(refusedSine), "Failed to create shape node aShape",
                                            StartsWith("Failed to create wrap deformer: "),
                                            "Failed to create shape node cShape"));
    EXPECT_THAT(MelStrings("ls -type nonLinear"), ElementsAre("made"));
}

TEST_F(ImportSkins, OrdersGeometryAfterWhatItsDeformersRead) {
    XMesh &wrapped = MakeSquare("a"), &blended = MakeSquare("b"), &caged = MakeSquare("c");
    XMesh &wired = MakeSquare("d"), &wire = MakeSquare("e"), &free = MakeSquare("f");
    XLattice& lattice = Make<XLattice>("lattice");
    Deform(wrapped, Make<XWrapDeformer>("wrap")).SetDriverGeometry(&blended);
    MakeBlendShape("morph", blended, {&caged, nullptr, &caged});
    Deform(caged, Make<XFFD>("ffd")).SetDeformLattice(&lattice);
    Deform(wired, Make<XWireDeformer>("wire")).SetWires({&wire}, {&wire});

    EXPECT_THAT(OrderDeformedGeometry({&wrapped, &blended, &caged, &wired, &wire, &free, &lattice}),
                ElementsAre(&wire, &free, &lattice, &caged, &wired, &blended, &wrapped));
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ImportSkins, DeformersInACircleEndWithAWarning) {
    XMesh &left = MakeSquare("left"), &right = MakeSquare("right");
    MakeBlendShape("toRight", left, {&right});
    MakeBlendShape("toLeft", right, {&left});
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), ElementsAre("Deformers read each other in a circle at or before leftShape",
                                          "Deformers read each other in a circle at or before rightShape"));
    EXPECT_THAT(MelStrings("ls -type blendShape"), ElementsAre("toRight", "toLeft"));
}

TEST_F(ImportSkins, WhatArrivesCanBeExportedAgain) {
    XMesh& body = MakeSquare("body");
    MakeBlendShape("morph", body, {&MakeSquare("smile")});
    const XPointWeights weights = {{{1, 0}}, {{0.75f, 0}, {0.25f, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{1, 1}}};
    MakeSkin(body, MakeJoints(2), weights);
    ASSERT_TRUE(ImportModel());
    LoadPlugin("sceneout");
    Mel("file -f -type \"YRT Export\" -exportAll " + Quoted(folder.Path("out.yrt")));

    XModel again;
    ASSERT_EQ(again.Load(folder.Path("out.yrt"), true), kSuccess);
    XNodeList queue;
    NodeCast<XGeometry>(again.FindNode("bodyShape"))->GetDeformerQueue(queue);
    ASSERT_THAT(queue, ElementsAre(again.FindNode("morph"), again.FindNode("skinCluster1")));
    EXPECT_STREQ(NodeCast<XBlendShape>(queue[0])->GetTargets().at(0).name.c_str(), "smileShape");
    EXPECT_EQ(NodeCast<XSkinCluster>(queue[1])->GetInfluence(1), again.FindNode("j1"));
    EXPECT_EQ(NodeCast<XSkinCluster>(queue[1])->GetPointWeights(), weights);
}

}  // namespace
}  // namespace YRT::Importer
