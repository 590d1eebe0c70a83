#include <gmock/gmock.h>

#include "Support/HostTest.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DefaultNodes : public HostTest {
protected:
    /// Each row: a plug of a default node, and what feeds it in a scene that Maya saved untouched.
    void ExpectTheDefaultConnections() {
        const struct {
            const char* destination;
            const char* source;
        } rows[] = {
            {"defaultShaderList1.s[0]", "lambert1.message"},
            {"renderPartition.st[0]", "initialShadingGroup.partition"},
            {"renderPartition.st[1]", "initialParticleSE.partition"},
            {"lightLinker1.lnk[0].llnk", "defaultLightSet.message"},
            {"lightLinker1.lnk[0].olnk", "initialShadingGroup.message"},
            {"lightLinker1.lnk[1].llnk", "defaultLightSet.message"},
            {"lightLinker1.lnk[1].olnk", "initialParticleSE.message"},
            {"lightLinker1.slnk[0].sllk", "defaultLightSet.message"},
            {"lightLinker1.slnk[1].solk", "initialParticleSE.message"},
            {"lightList1.ln[0]", "lightLinker1.message"},
            {"defaultLayer.id", "layerManager.displayLayerId[0]"},
            {"defaultRenderLayer.rlid", "renderLayerManager.renderLayerId[0]"},
        };
        for (const auto& [destination, source] : rows)
            EXPECT_EQ(SourceName(destination), source) << destination;
        EXPECT_EQ(MelInt("getAttr defaultRenderLayer.global"), 1);
        EXPECT_EQ(MelInt("getAttr defaultLayer.identification"), 0);
        for (const char* plug : {"defaultTextureList1.tx", "defaultRenderUtilityList1.u", "lightList1.l"})
            EXPECT_THAT(MelStrings(std::string("listConnections ") + plug), IsEmpty()) << plug;
    }
};

TEST_F(DefaultNodes, ANewSceneHasMayasListsManagersAndLinks) {
    ExpectTheDefaultConnections();
    // What the stand-in once had and Maya has not.
    EXPECT_EQ(MelInt("objExists defaultShaderList"), 0);
    EXPECT_EQ(MelInt("objExists defaultRenderLayer.drawInfo"), 0);
    EXPECT_EQ(MelInt("objExists defaultLayer.drawInfo"), 1);

    Mel("polyCube; file -new -force;");
    ExpectTheDefaultConnections();
    EXPECT_NE(MelError("delete lightLinker1"), "");
}

TEST_F(DefaultNodes, EveryNewSceneHasItsFourHiddenCameras) {
    const struct {
        const char* name;
        std::vector<double> translate, rotate;
        int orthographic;
        double centerOfInterest;
        const char* view;
    } cameras[] = {
        {"persp", {28, 21, 28}, {-27.938352729602379, 45, 0}, 0, 44.82186966202994, "-p"},
        {"top", {0, 100.1, 0}, {-90, 0, 0}, 1, 100.1, "-t"},
        {"front", {0, 0, 100.1}, {0, 0, 0}, 1, 100.1, "-f"},
        {"side", {100.1, 0, 0}, {0, 90, 0}, 1, 100.1, "-s"},
    };
    for (const bool again : {false, true}) {
        if (again) Mel("setAttr persp.tx 3; file -new -force;");
        for (const auto& [name, translate, rotate, orthographic, centerOfInterest, view] : cameras) {
            const std::string camera = name, shape = camera + "Shape";
            SCOPED_TRACE(camera);
            EXPECT_THAT(MelFloats("getAttr " + camera + ".t"), FloatsNear(translate));
            EXPECT_THAT(MelFloats("getAttr " + camera + ".r"), FloatsNear(rotate));
            EXPECT_EQ(MelInt("getAttr " + camera + ".v") + MelInt("getAttr " + shape + ".v"), 0);
            EXPECT_EQ(MelInt("getAttr " + shape + ".o"), orthographic);
            EXPECT_EQ(MelInt("getAttr " + shape + ".rnd"), 1 - orthographic);
            EXPECT_DOUBLE_EQ(MelFloat("getAttr " + shape + ".ow"), orthographic ? 30 : 10);
            EXPECT_DOUBLE_EQ(MelFloat("getAttr " + shape + ".coi"), centerOfInterest);
            EXPECT_DOUBLE_EQ(MelFloat("getAttr " + shape + ".fl"), 35);
            EXPECT_EQ(MelString("getAttr " + shape + ".imn"), camera);
            EXPECT_EQ(MelString("getAttr " + shape + ".den"), camera + "_depth");
            EXPECT_EQ(MelString("getAttr " + shape + ".man"), camera + "_mask");
            EXPECT_EQ(MelString("getAttr " + shape + ".hc"), std::string("viewSet ") + view + " %camera");
        }
    }
    EXPECT_NE(MelError("delete top"), "");
    EXPECT_EQ(MelString("createNode transform -n top"), "top1");
}

TEST_F(DefaultNodes, TheShadingCommandsListWhatTheyMake) {
    Mel("shadingNode -asTexture -n wood file; shadingNode -asUtility -n grain place2dTexture;"
        "shadingNode -asShader -n skin blinn; shadingNode -asLight pointLight;"
        "sets -renderable true -noSurfaceShader true -empty -name skinSG; sets -empty -name picked;");
    EXPECT_EQ(SourceName("defaultTextureList1.tx[0]"), "wood.message");
    EXPECT_EQ(SourceName("defaultRenderUtilityList1.u[0]"), "grain.message");
    EXPECT_EQ(SourceName("defaultShaderList1.s[1]"), "skin.message");
    EXPECT_EQ(SourceName("lightList1.l[0]"), "pointLightShape1.lightData");
    EXPECT_THAT(MelStrings("sets -q defaultLightSet"), ElementsAre("pointLight1"));
    EXPECT_EQ(SourceName("renderPartition.st[2]"), "skinSG.partition");
    EXPECT_THAT(MelStrings("listConnections picked.partition"), IsEmpty());
    EXPECT_NE(MelError("shadingNode -asLight -n odd lambert"), "");
    EXPECT_EQ(MelInt("objExists odd"), 0);
}

TEST_F(DefaultNodes, LayersAreNumberedByTheirManagers) {
    Mel("polyCube; createDisplayLayer -empty -n first; createDisplayLayer -empty -n second -number 5;"
        "createDisplayLayer -empty -n third -number 5; createRenderLayer -empty -n pass;");
    const struct {
        const char* layer;
        const char* manager;
        int number;
    } rows[] = {
        {"first", "layerManager.displayLayerId", 1},
        {"second", "layerManager.displayLayerId", 5},
        {"third", "layerManager.displayLayerId", 6},
        {"pass", "renderLayerManager.renderLayerId", 1},
    };
    for (const auto& [layer, manager, number] : rows) {
        EXPECT_EQ(MelInt(std::string("getAttr ") + layer + ".identification"), number) << layer;
        EXPECT_EQ(SourceName(std::string(layer) + ".identification"),
                  std::string(manager) + "[" + std::to_string(number) + "]")
            << layer;
    }
    EXPECT_NE(MelError("createDisplayLayer -empty -n none -number 0"), "");
    EXPECT_EQ(MelInt("objExists none"), 0);
}

TEST_F(DefaultNodes, ARenderLayerHoldsItsMembersThroughTheirRenderLayerInfo) {
    Mel("polyCube; polyCube; createRenderLayer -empty -n pass; createRenderLayer -empty -n key;"
        "createDisplayLayer -noRecurse -n shown pCube1;"
        "editRenderLayerMembers -noRecurse pass pCube1 pCube2; editRenderLayerMembers -noRecurse key pCube1;"
        "editRenderLayerMembers -noRecurse pass pCube1;");
    EXPECT_EQ(SourceName("pCube1.renderLayerInfo[0]"), "pass.renderInfo");
    EXPECT_EQ(SourceName("pCube1.renderLayerInfo[1]"), "key.renderInfo");
    EXPECT_EQ(SourceName("pCube1.drawOverride"), "shown.drawInfo");
    EXPECT_THAT(MelStrings("editRenderLayerMembers -q pass"), ElementsAre("pCube1", "pCube2"));

    Mel("editRenderLayerMembers -remove -noRecurse pass pCube1;");
    EXPECT_THAT(MelStrings("editRenderLayerMembers -q pass"), ElementsAre("pCube2"));
    EXPECT_EQ(SourceName("pCube1.renderLayerInfo[1]"), "key.renderInfo");
    EXPECT_NE(MelError("editRenderLayerMembers defaultRenderLayer pCube1"), "");
    EXPECT_NE(MelError("editRenderLayerMembers shown pCube1"), "");
}

}  // namespace
