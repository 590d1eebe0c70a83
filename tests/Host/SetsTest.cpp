#include <gmock/gmock.h>
#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnMesh.h>
#include <maya/MFnPhongShader.h>
#include <maya/MFnSet.h>
#include <maya/MItGeometry.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MObjectArray.h>
#include <maya/MSelectionList.h>

#include "Support/HostTest.h"
#include "host/Api/Access.h"
#include "host/Api/Values.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"

namespace {

using testing::ElementsAre;

class HostSets : public HostTest {
protected:
    /// The shading group of each face, or "-".
    static std::vector<std::string> FaceGroups(const char* mesh, unsigned instance = 0) {
        MObjectArray groups;
        MIntArray indices;
        EXPECT_TRUE(MFnMesh(GetNode(mesh)).getConnectedShaders(instance, groups, indices));
        std::vector<std::string> names;
        for (const int index : host::Items(indices))
            names.push_back(index < 0 ? "-" : host::NodeOf(groups[index]).Name());
        return names;
    }

    void MakeStripAndGroups() {
        Mel("polyPlane -n strip -sx 3 -sy 1; sets -renderable true -empty -name red; sets -renderable true "
            "-empty -name blue;");
    }
};

TEST_F(HostSets, AShadingGroupIsWiredToItsMaterialAndMembers) {
    Mel("polyCube; shadingNode -asShader blinn -n skin;"
        "string $sg = `sets -renderable true -noSurfaceShader true -empty -name skinSG`;"
        "defaultNavigation -connectToExisting -source skin -destination $sg; sets -e -forceElement $sg "
        "pCube1;");
    EXPECT_EQ(SourceName("skinSG.surfaceShader"), "skin.outColor");
    EXPECT_EQ(SourceName("skinSG.dagSetMembers[0]"), "pCubeShape1.instObjGroups[0]");
    EXPECT_EQ(SourceName("defaultShaderList1.s[1]"), "skin.message");
    EXPECT_THAT(MelStrings("sets -q initialShadingGroup"), ElementsAre());
}

TEST_F(HostSets, AFaceIsInOneShadingGroup) {
    MakeStripAndGroups();
    EXPECT_NE(MelError("sets -add red strip.f[1]"), "");

    Mel("sets -fe red strip.f[1:2]; sets -fe blue strip.f[2];");
    EXPECT_THAT(FaceGroups("stripShape"), ElementsAre("initialShadingGroup", "red", "blue"));
    EXPECT_NE(MelError("sets -add red strip.f[2]"), "");

    host::DeleteNode(host::NodeNamed("blue"));
    EXPECT_THAT(FaceGroups("stripShape"), ElementsAre("initialShadingGroup", "red", "-"));
    Mel("sets -add red strip.f[2]");
    EXPECT_THAT(MelStrings("sets -q red"), ElementsAre("stripShape.f[1:2]"));

    Mel("sets -fe red strip");
    EXPECT_THAT(FaceGroups("stripShape"), ElementsAre("red", "red", "red"));
    EXPECT_THAT(MelStrings("sets -q red"), ElementsAre("stripShape"));
}

TEST_F(HostSets, EachInstanceHasItsOwnMembership) {
    MakeStripAndGroups();
    host::AddChild(host::CreateNode("transform", "copy"), host::NodeNamed("stripShape"), true);
    const MDagPath copy = GetPath("copy|stripShape");

    MFnSet red(GetNode("red"));
    MItMeshPolygon polygon(GetNode("stripShape"));
    int previous = 0;
    for (const int face : {2, 0, 2}) {
        ASSERT_TRUE(polygon.setIndex(face, previous));
        ASSERT_TRUE(red.addMember(copy, polygon.polygon()));
    }
    EXPECT_FALSE(polygon.setIndex(3, previous));
    EXPECT_THAT(FaceGroups("stripShape", 0), testing::Each("initialShadingGroup"));
    EXPECT_THAT(FaceGroups("stripShape", 1), ElementsAre("red", "-", "red"));
    EXPECT_EQ(SourceName("red.dagSetMembers[0]"), "strip|stripShape.instObjGroups[1].objectGroups[0]");
    EXPECT_EQ(SourceName("red.dagSetMembers[1]"), "");
}

TEST_F(HostSets, ASetOfTheSelectionFlattensToItsPoints) {
    Mel("polyCube; select -r pCube1.vtx[2:3]; sets -n inner; select -r inner lambert1; sets -n outer -text "
        "\"a;b\"; sets -add inner outer;");
    MFnSet outer(GetNode("outer"));
    EXPECT_EQ(outer.findPlug("annotation").asString(), "a;b");

    MSelectionList members;
    ASSERT_TRUE(outer.getMembers(members, true));
    ASSERT_EQ(members.length(), 2u);
    MDagPath path;
    MObject component;
    ASSERT_TRUE(members.getDagPath(1, path, component));
    std::vector<int> indices;
    for (MItGeometry point(path, component); !point.isDone(); point.next()) indices.push_back(point.index());
    EXPECT_THAT(indices, ElementsAre(2, 3));
}

TEST_F(HostSets, RefusesWhatASetCannotHold) {
    MakeStripAndGroups();
    const size_t nodes = host::AllNodes().size();
    for (const char* command :
         {"sets -fe red lambert1", "sets -fe red strip.vtx[0]", "sets -fe red strip.f[3]",
          "sets -add lambert1 strip", "sets -add defaultObjectSet defaultObjectSet",
          "sets -renderable true strip", "polyCube -sx 0", "editDisplayLayerMembers red strip",
          "defaultNavigation -ce -source strip -destination red"}) {
        EXPECT_NE(MelError(command), "") << command;
    }
    EXPECT_EQ(host::AllNodes().size(), nodes);
}

TEST_F(HostSets, ANodeIsInOneDisplayLayer) {
    Mel("polyCube; createDisplayLayer -name first -number 1; createRenderLayer -name pass -noRecurse; "
        "createDisplayLayer -empty -name second;"
        "editDisplayLayerMembers -noRecurse second pCube1; setAttr second.visibility 0;");
    EXPECT_THAT(MelStrings("editDisplayLayerMembers -q first"), ElementsAre("pCubeShape1"));
    EXPECT_EQ(SourceName("pCube1.drawOverride"), "second.drawInfo");
    EXPECT_EQ(SourceName("pCube1.renderLayerInfo[0]"), "pass.renderInfo");
    EXPECT_EQ(MelInt("getAttr pCube1.overrideVisibility"), 0);
}

TEST_F(HostSets, ShaderFunctionSetsAreViewsOnPlugs) {
    MFnPhongShader phong;
    phong.create();
    ASSERT_TRUE(phong.setCosPower(7));
    ASSERT_TRUE(phong.setAmbientColor({0.25f, 0.5f, 1}));
    EXPECT_EQ(MelFloat("getAttr phong1.cp"), 7);
    EXPECT_EQ(MelFloat("getAttr phong1.ambientColorG"), 0.5);

    Mel("createNode anisotropic -n brushed; setAttr brushed.sprx 4;");
    EXPECT_EQ(MFnAnisotropyShader(GetNode("brushed")).correlationX(), 4);
    EXPECT_FALSE(MFnReflectShader().setObject(GetNode("lambert1")));
}

}  // namespace
