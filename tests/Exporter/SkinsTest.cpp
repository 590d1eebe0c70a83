#include <YRT/Deformers/BlendShape.h>
#include <YRT/Deformers/Cluster.h>
#include <YRT/Deformers/JointCluster.h>
#include <YRT/Deformers/SkinCluster.h>
#include <YRT/Geometry/Geometry.h>

#include "Support/ExportTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Squares of four points, and two joints.
class ExportSkins : public ExportTest {
protected:
    ExportSkins() { BuildScene(); }

    void BuildScene() {
        Mel(R"(file -f -new; for ($name in {"body", "cape", "smile", "frown"}) polyPlane -n $name -sx 1 -sy 1;
               createNode joint -n hip; createNode joint -n knee -p hip; setAttr knee.tx 1;)");
    }

    /// Of "skin", row by row.
    void SetWeights(const std::vector<std::vector<double>>& rows) {
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t i = 0; i < rows[row].size(); ++i)
                GetPlug("skin.wl[" + std::to_string(row) + "].w[" + std::to_string(i) + "]")
                    .setValue(rows[row][i]);
        }
    }

    std::string Head(const std::string& chunk, const std::string& name, const char* shape) const {
        return chunk + ' ' + name + "\n{\n\tid " + IdOf(name) + "\n\taffected 1  " + IdOf(shape) + '\n';
    }
};

TEST_F(ExportSkins, WritesEachKindAtBothVersions) {
    Mel(R"(blendShape -n morph smile frown body; setAttr morph.w[0] 0.125; setAttr morph.w[1] 0.375;
           cluster -n pinch body.vtx[1] body.vtx[3]; setAttr pinch.wl[0].w[3] 0.25;
           deformer -type jointCluster -n rigid body.vtx[2]; connectAttr knee.wm[0] rigid.matrix;
           setAttr rigid.wl[0].w[2] 0.75; skinCluster -n skin hip body; setAttr frown.sx 4;
           setAttr morph.en 0.1; setAttr pinch.en 0.2; setAttr rigid.en 0.3; setAttr skin.en 0.4;)");
    // Weights of 0.001 and below are negligible; 0.005 is not.
    SetWeights({{0.7, 0.3}, {0.6, 0.005}, {0.0005, 0.5}, {0.001, 0}});

    for (const int version : {3, 4}) {
        SCOPED_TRACE(version);
        const std::string text =
            ExportAndLoad("-scaling_factor=2;-yrt_version=" + std::to_string(version) + ';');
        const auto since4 = [&](const std::string& part) { return version == 4 ? part : ""; };
        EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("morph", "pinch", "rigid", "skin"));
        EXPECT_EQ(Chunk(text, "SKIN skin"),
                  Head("SKIN", "skin", "bodyShape") + since4("\tenvelope_weight 0.4\n") +
                      "\tnum_influences 2\n\t\t" + IdOf("hip") + ' ' + IdOf("knee") +
                      " \n\tnum_points 4\n\tweights\n"
                      "\t\t2\t 0 0.7 1 0.3\n\t\t2\t 0 0.995 1 0.005\n\t\t1\t 1 1\n\t\t0\t\n}\n");
        EXPECT_EQ(Chunk(text, "CLUSTER pinch"),
                  Head("CLUSTER", "pinch", "bodyShape") + since4("\tenvelope_weight 0.2\n") + "\tjoint_id " +
                      IdOf("pinchHandle") + "\n\t\tnum_weights 2\n\t\t\t1 1\n\t\t\t3 0.25\n}\n");
        EXPECT_EQ(Chunk(text, "JOINT_CLUSTER rigid"),
                  Head("JOINT_CLUSTER", "rigid", "bodyShape") + since4("\tenvelope_weight 0.3\n") +
                      "\tjoint_id " + IdOf("knee") + "\n\tnum_weights 1\n\t\t\t2 0.75\n}\n");

        const auto& morph = Get<YRT::XBlendShape>("morph");
        EXPECT_EQ(morph.GetBaseShape(), &Get("bodyShape"));
        ASSERT_EQ(morph.GetNumTargets(), 2u);
        EXPECT_EQ(morph.GetTarget(0), &Get("smileShape"));
        EXPECT_EQ(morph.GetTarget(1), &Get("frownShape"));
        EXPECT_EQ(morph.GetEnvelopeWeight(), version == 4 ? 0.1f : 1);
        EXPECT_EQ(morph.GetWeight(1), version == 4 ? 0.375f : 0);
        EXPECT_EQ(morph.GetTargets()[1].points[0], YRT::XVec3(-4, 0, 1));
        EXPECT_EQ(model.FindNode("bodyShapeOrig"), nullptr);
        EXPECT_THAT(shown.warnings, ElementsAre());
    }
}

TEST_F(ExportSkins, GivesEachShapeOfASharedDeformerItsOwnChunk) {
    Mel(R"(blendShape -n morph smile cape; skinCluster -n skin hip body; skinCluster -e -g cape skin;
           cluster -n pinch body.vtx[0] cape.vtx[3]; createNode transform -n skin1;)");
    SetWeights({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {0.25, 0.75}});
    const std::string text = ExportAndLoad();

    EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("skin", "pinch"));
    EXPECT_THAT(QueueOf("capeShape"), ElementsAre("morph", "skin2", "pinch1"));
    EXPECT_THAT(Get<YRT::XSkinCluster>("skin").GetPointWeights()[0], ElementsAre(YRT::XSkinWeight{1, 0}));
    const auto& second = Get<YRT::XSkinCluster>("skin2");
    EXPECT_EQ(second.GetAffected(), &Get("capeShape"));
    EXPECT_THAT(second.GetPointWeights()[0],
                ElementsAre(YRT::XSkinWeight{0.25, 0}, YRT::XSkinWeight{0.75, 1}));
    EXPECT_THAT(Chunk(text, "CLUSTER pinch1"), testing::EndsWith("num_weights 1\n\t\t\t3 1\n}\n"));

    Mel("select capeShape");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_THAT(QueueOf("capeShape"), ElementsAre("morph", "skin", "pinch"));
    EXPECT_EQ(Get<YRT::XSkinCluster>("skin").GetPointWeights()[0].size(), 2u);
    EXPECT_EQ(model.FindNode("pinch1"), nullptr);
}

TEST_F(ExportSkins, ASkinSharedWithATargetStaysInTheQueueThoughTheTargetIsTheShorterWay) {
    Mel(R"(skinCluster -n skin hip body; skinCluster -e -g smile skin; cluster -n a body; cluster -n b body;
           blendShape -n morph smile body;)");
    ExportAndLoad();
    EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("skin", "a", "b", "morph"));
}

TEST_F(ExportSkins, DeformersBehindHistoryOfAnUnknownKindAreStillQueued) {
    static const host::NodeTypes kRemesher{
        {.name = "remesher",
         .attributes = {host::attr::Typed("source", "s"), host::attr::Typed("result", "r")}}};
    Mel(R"(curve -n rope -d 1 -p 0 0 0 -p 1 0 0; wire -n a -w rope body; wire -n b -w rope body;
           cluster -n c body; createNode remesher -n between;
           connectAttr b.og[0] between.source; connectAttr -f between.result c.ip[0].ig;)");
    ExportAndLoad();
    EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("a", "b", "c"));
}

TEST_F(ExportSkins, DeformersBehindAShapeWithAHistoryOfItsOwnAreLeftToThatShape) {
    // Two kinds that the exporter knows only by their numbers.
    using host::attr::Typed;
    static const host::NodeTypes kHistoryShapes{
        {.name = "historyShape893",
         .base = "shape",
         .fn = MFn::Type(893),
         .attributes = {Typed("source", "s"), Typed("result", "r")}},
        {.name = "historyShape900",
         .base = "shape",
         .fn = MFn::Type(900),
         .attributes = {Typed("source", "s"), Typed("result", "r")}},
    };
    for (const std::string type : {"historyShape893", "historyShape900"}) {
        SCOPED_TRACE(type);
        BuildScene();
        Mel("curve -n rope -d 1 -p 0 0 0 -p 1 0 0; wire -n a -w rope body; wire -n b -w rope body; cluster "
            "-n c "
            "body; createNode " +
            type +
            " -n between; connectAttr b.og[0] between.source; connectAttr -f "
            "between.result c.ip[0].ig;");
        ExportAndLoad();
        EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("c"));
    }
}

TEST_F(ExportSkins, ShapesAreWrittenWhileTheEnvelopesAreZero) {
    // Nothing deforms in the host, so the envelope itself moves a point.
    Mel(R"(curve -d 1 -p 0 0 0 -p 1 0 0; cluster -n pull curve1; setAttr pull.en 0.5;
           connectAttr pull.en curveShape1.cp[1].yv;)");
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XGeometry>("curveShape1").GetPoints()[1].y, 0);
    EXPECT_EQ(Get<YRT::XCluster>("pull").GetEnvelopeWeight(), 0.5f);
    EXPECT_EQ(MelFloat("getAttr curveShape1.cp[1].yv"), 0.5);
}

TEST_F(ExportSkins, KeepsAnyNumberOfInfluencesAndWritesTheBindPose) {
    Mel(R"(for ($i = 0; $i < 48; ++$i) createNode joint -p hip;
           skinCluster -n skin hip body; setAttr knee.tx 9;)");
    SetWeights({std::vector(50, 0.02)});
    const std::string text = ExportAndLoad("-anim=0;");
    EXPECT_EQ(Get<YRT::XSkinCluster>("skin").GetPointWeights()[0].size(), 50u);
    EXPECT_THAT(Chunk(text, "JOINT knee"), HasSubstr("\ttranslate\t1 0 0\n"));
}

TEST_F(ExportSkins, WritesABlendShapeWithAGapAmongItsWeights) {
    Mel(R"(blendShape -n morph smile body; connectAttr frownShape.w[0] morph.it[0].itg[5].iti[6000].igt;
           setAttr morph.w[5] 0.5;)");
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XBlendShape>("morph").GetTarget(1), &Get("frownShape"));
    EXPECT_EQ(Get<YRT::XBlendShape>("morph").GetWeight(1), 0.5f);
}

TEST_F(ExportSkins, CarriesTheCurvesOfBlendWeights) {
    Mel(R"(blendShape -n morph smile body; connectAttr frownShape.w[0] morph.it[0].itg[5].iti[6000].igt;
           setKeyframe -t 1 -v 0.25 morph.w[5]; setKeyframe -t 3 -v 0.75 morph.w[5];
           setKeyframe -t 1 -v 0.5 morph.en; playbackOptions -min 1 -max 3;)");
    ExportAndLoad("-yrt_new_anims=1;");
    EXPECT_THAT(CurvesOf(InTake("morph", "weights")), ElementsAre("index 1: 1=0.25 3=0.75"));
    EXPECT_EQ(Get<YRT::XBlendShape>("morph").GetEnvelopeWeight(), 0.5f);

    ExportAndLoad("-animTakeOptions=3;");
    const YRT::XAnimCurveList* list = model.GetAnimCycle(0)->FindAnimCurveList(Get("morph").GetID());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCurves().size(), 2u);
    EXPECT_EQ(list->GetCurves()[1].GetKeys()[1].value, 0.75f);
}

TEST_F(ExportSkins, ABlendShapeFollowsTheOptionOfItsBase) {
    const std::string knots = " -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 0 0 1 -p 1 0 0 -p 1 ";
    Mel("surface -n flat" + knots + "0 1; surface -n bent" + knots + "7 1; blendShape -n morph bent flat;");
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XBlendShape>("morph").GetTargets().at(0).points[3], YRT::XVec3(1, 7, 1));

    Init("-nurbssurface=0;");
    Mel("yrtExport surfaceShape1");
    ASSERT_TRUE(Save());
    LoadScene();
    EXPECT_EQ(model.FindNode("morph"), nullptr);
}

TEST_F(ExportSkins, SkipsWhatItCannotDescribe) {
    const char* const blend = "blendShape -n bad smile body;";
    const struct {
        std::string script;
        const char *failing, *warning;
    } cases[] = {
        {"skinCluster -n bad hip body", "MFnSkinCluster::influenceObjects",
         "influence bones to skincluster \"bad\"."},
        {blend + std::string("delete smile"), nullptr, "Blend shape \"bad\" Has no targets!! skipping.\n"},
        {blend, "MFnBlendShapeDeformer::getTargets", "Unable to attach to base shape"},
    };
    for (const auto& [script, failing, warning] : cases) {
        host::ClearFailures();
        shown.warnings.clear();
        BuildScene();
        Mel(script);
        if (failing) host::FailCall(failing);
        ExportAndLoad();
        EXPECT_EQ(model.FindNode("bad"), nullptr) << script;
        EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr(warning)));
    }
}

TEST_F(ExportSkins, FailsWithoutADriverOrWeights) {
    Mel("skinCluster hip body; deformer -type jointCluster -n rigid body;");
    EXPECT_FALSE(TryExport());
    EXPECT_THAT(shown.errors, testing::Contains("Joint is not attached to cluster."));

    Mel("connectAttr hip.wm[0] rigid.matrix");
    for (const char* call : {"MFnSkinCluster::getWeights", "MFnWeightGeometryFilter::getWeights"}) {
        host::ClearFailures();
        EXPECT_TRUE(TryExport());
        host::FailCall(call);
        EXPECT_FALSE(TryExport()) << call;
    }
}

}  // namespace
