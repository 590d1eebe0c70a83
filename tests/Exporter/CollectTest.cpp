// Which nodes a collection finds, and in what order. That order gives the ids of every file.

#include <YRT/Core/ScopedValue.h>
#include <maya/MFnDagNode.h>

#include <algorithm>
#include <map>

#include "Support/ExportTest.h"
#include "exporter/ExportOptions.h"
#include "exporter/SceneNodeTable.h"
#include "host/Graph/Connections.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class CollectTest : public HostTest {
protected:
    /// The keys of the nodes that the whole scene gives, by id. Unless asked for, groups are left out.
    Names Collect(const std::string& flags = "") {
        WithOptions(flags, [&] { table.CollectScene(); });
        return KeysById();
    }

    Names Choose(const Names& names, const std::string& flags = "") {
        std::vector<MObject> nodes;
        for (const std::string& name : names) nodes.push_back(GetNode(name));
        WithOptions(flags, [&] { table.AddNodes(nodes); });
        return KeysById();
    }

    void Connect(const std::string& from, const std::string& to) { Mel("connectAttr -f " + from + ' ' + to); }

    /// A mesh "<name>Shape" under a transform, with no history and no shading.
    void MakeShape(const std::string& name) {
        Mel("createNode transform -n " + name + "; createNode mesh -n " + name + "Shape -p " + name);
    }

    void Assign(const std::string& material, const std::string& shape) {
        Mel("sets -renderable 1 -nss 1 -empty -n " + material + "SG; sets -fe " + material + "SG " + shape);
        Connect(material + ".outColor", material + "SG.surfaceShader");
    }

    YRTExport::SceneNodeTable table;

private:
    void WithOptions(const std::string& flags, const std::function<void()>& collect) {
        const YRTExport::ExportOptions options("-sets=0;-layers=0;-rlayers=0;-camera=0;" + flags);
        const YRT::ScopedValue<const YRTExport::ExportOptions*> current(YRTExport::gExportOptions, &options);
        collect();
    }

    Names KeysById() const {
        std::map<int, std::string> keys;
        for (const MObject& node : YRTExport::SceneNodes()) {
            if (const int id = table.GetIdByName(table.KeyOf(node))) keys[id] = table.KeyOf(node);
        }
        Names ordered;
        for (const auto& [id, key] : keys) ordered.push_back(key);
        return ordered;
    }
};

TEST_F(CollectTest, OptionsDecideWhatComesInAndInWhichOrder) {
    Mel("createNode transform -n group; createNode transform -n empty; polyCube -n cube -ch 0;"
        "parent cube group; sets -n chosen cube; sets -n points cubeShape.vtx[0];");
    const struct {
        const char* options;
        Names keys;
    } cases[] = {
        // Every transform comes in, those of the cameras that a new scene has included.
        {"-selective=0;",
         {"|persp", "|top", "|front", "|side", "|group", "|empty", "|group|cube", "cubeShape", "lambert1",
          "points"}},
        {"-selective=1;", {"cubeShape", "|group|cube", "|group", "lambert1", "points"}},
        {"-selective=0;-mesh=0;", {"|persp", "|top", "|front", "|side", "|group", "|empty", "|group|cube"}},
        // Of those cameras, only the perspective one is not orthographic.
        {"-selective=1;-mesh=0;-camera=1;", {"perspShape", "|persp"}},
        {"-mesh=0;-layers=1;", {"defaultLayer"}},
        {"-mesh=0;-sets=1;", {"defaultLightSet", "defaultObjectSet", "chosen", "points"}},
    };
    for (const auto& [options, keys] : cases) EXPECT_EQ(Collect(options), keys) << options;
    EXPECT_EQ(table.GetIdByName("defaultLightSet"), 1) << "each collection counts from 1";
}

TEST_F(CollectTest, AnInstancedShapeBringsEveryChainOfParents) {
    MakeShape("a");
    Mel("createNode transform -n upper; createNode transform -n b -p upper; parent -add -s aShape b;");
    EXPECT_THAT(Collect(), ElementsAre("a|aShape", "|a", "|upper|b", "|upper"));
    EXPECT_EQ(table.FindInstanceId("|a", "a|aShape"), 1);
    EXPECT_EQ(table.FindInstanceId("|upper|b", "a|aShape"), 2);
}

TEST_F(CollectTest, AncestorsAreWalkedOnceHoweverManyPathsLeadToThem) {
    // Each level is an instance under both nodes of the level above, which makes 2^20 ways up.
    Mel("createNode transform -n l0; createNode transform -n r0;"
        "for ($i = 1; $i <= 20; $i++) for ($side in {\"l\", \"r\"})"
        "    createNode transform -n ($side + $i) -p (\"l\" + ($i - 1));"
        "createNode mesh -n leaf -p l20;");
    for (int level = 20; level > 0; --level) {
        MFnDagNode parent(GetNode("r" + std::to_string(level - 1)));
        for (const char* side : {"l", "r"}) {
            MObject child = GetNode(side + std::to_string(level));
            ASSERT_TRUE(parent.addChild(child, MFnDagNode::kNextPos, true));
        }
    }
    EXPECT_EQ(Collect().size(), 42u);
}

TEST_F(CollectTest, AChosenTransformThatIsAlreadyThereStillLeadsToItsParents) {
    MakeShape("a");
    Mel("createNode transform -n world; parent a world; createNode mesh -n orig -p a; setAttr orig.io 1;");
    EXPECT_THAT(Choose({"a", "orig"}), ElementsAre("|world|a"));
    EXPECT_THAT(Choose({"aShape"}), ElementsAre("|world|a", "aShape", "|world"));
}

TEST_F(CollectTest, LayeredShadersAreFollowedInOrderAndMayFormARing) {
    MakeShape("a");
    Mel("createNode blinn -n unused; createNode phong -n shiny; createNode useBackground -n matte;"
        "createNode layeredShader -n inner; createNode layeredShader -n outer;");
    Connect("inner.outColor", "outer.inputs[0].color");
    Connect("matte.outColor", "outer.inputs[4].color");
    Connect("outer.outColor", "inner.inputs[0].color");
    Connect("shiny.outColor", "inner.inputs[1].color");
    Assign("outer", "aShape");
    EXPECT_THAT(Collect(), ElementsAre("aShape", "|a", "outer", "inner", "shiny", "matte"));
}

TEST_F(CollectTest, ALongChainOfLayersDoesNotExhaustTheStack) {
    constexpr std::size_t kLength = 50'000;
    host::Node* last = &host::CreateNode("layeredShader", "head");
    for (std::size_t i = 1; i < kLength; ++i) {
        host::Node& next = host::CreateNode("layeredShader", "layer" + std::to_string(i));
        host::Connect(next["outColor"], (*last)["inputs[0].color"]);
        last = &next;
    }
    EXPECT_EQ(Choose({"head"}).size(), kLength);
}

TEST_F(CollectTest, AShaderOfNoKnownFamilyIsLeftOutWithALine) {
    MakeShape("a");
    Mel("createNode transform -n odd; sets -renderable 1 -nss 1 -empty -n group; sets -fe group aShape;");
    Connect("odd.translate", "group.surfaceShader");
    testing::internal::CaptureStderr();
    EXPECT_THAT(Collect(), ElementsAre("aShape", "|a"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unsupported surface shader type : kTransform\n");
}

TEST_F(CollectTest, HistoryIsTakenWhateverTheOptionsButDriversFollowThem) {
    Mel("polyCube -n cube -ch 0; createNode joint -n hip; createNode joint -n knee -p hip;"
        "skinCluster -n skin -tsb knee cube; cluster -n pull cube;");
    const Names history = {"cubeShape", "tweak1", "pull", "skin", "|cube"};  // The tweak feeds the shape too.
    const auto transformsOf = [&](const std::string& options) {
        Names keys = Collect(options);
        EXPECT_TRUE(std::equal(history.begin(), history.end(), keys.begin())) << testing::PrintToString(keys);
        std::erase_if(keys, [](const std::string& key) { return key[0] != '|'; });
        return keys;
    };
    EXPECT_THAT(transformsOf("-skinning=0;-jointcluster=0;"), ElementsAre("|cube"));
    EXPECT_THAT(transformsOf("-skinning=0;-clusters=0;"), ElementsAre("|cube", "|pullHandle"));
    EXPECT_THAT(transformsOf("-jointcluster=0;"), ElementsAre("|cube", "|hip|knee", "|hip"));
}

TEST_F(CollectTest, SharedHistoryHidesNothingFromALaterShape) {
    MakeShape("a");
    MakeShape("b");
    Mel("createNode blendShape -n base; createNode blendShape -n shared; createNode blendShape -n own;");
    Connect("base.outputGeometry[0]", "shared.input[0].inputGeometry");
    Connect("shared.outputGeometry[0]", "aShape.inMesh");
    Connect("shared.outputGeometry[1]", "own.input[0].inputGeometry");
    Connect("own.outputGeometry[0]", "bShape.inMesh");
    EXPECT_THAT(Collect("-blendshape=0;"),
                ElementsAre("aShape", "shared", "base", "|a", "bShape", "own", "|b"));
}

TEST_F(CollectTest, ClustersMayFormARing) {
    MakeShape("a");
    Mel("createNode cluster -n one; createNode cluster -n two; createNode joint -n driver;");
    Connect("one.outputGeometry[0]", "aShape.inMesh");
    Connect("one.outputGeometry[1]", "two.input[0].inputGeometry");
    Connect("two.outputGeometry[0]", "one.input[0].inputGeometry");
    Connect("driver.worldMatrix[0]", "two.matrix");
    EXPECT_THAT(Collect(), ElementsAre("aShape", "one", "two", "|a", "|driver"));
}

// In a stack that the commands build, groupParts nodes stand between the clusters; one whose set lost its
// points is still reached from the cluster after it, with its handle.
TEST_F(CollectTest, AClusterStackIsWalkedPastItsGroupParts) {
    Mel("polyCube -n a -ch 0; cluster -n one a.vtx[0]; cluster -n two a.vtx[1]; sets -rm oneSet a.vtx[0];");
    EXPECT_THAT(Collect(), testing::Contains("|oneHandle"));
}

TEST_F(CollectTest, TexturesGetTheirIdsBeforeWhatTheyFeed) {
    Mel("createNode blinn -n skin; createNode layeredTexture -n layers; createNode checker -n squares;"
        "createNode bump2d -n bump; createNode envSphere -n sky; createNode place3dTexture -n place;"
        "for ($name in {\"paint\", \"heights\", \"clouds\"}) createNode file -n $name;");
    Connect("layers.outColor", "skin.color");
    Connect("squares.outColor", "layers.inputs[5].color");
    Connect("paint.outColor", "layers.inputs[2].color");
    Connect("bump.outNormal", "skin.normalCamera");
    Connect("heights.outAlpha", "bump.bumpValue");
    Connect("sky.outColor", "skin.reflectedColor");
    Connect("clouds.outColor", "sky.image");
    Connect("place.worldInverseMatrix[0]", "sky.placementMatrix");
    EXPECT_THAT(Choose({"skin"}), ElementsAre("skin", "paint", "squares", "layers", "heights", "bump",
                                              "clouds", "sky", "|place"));
}

TEST_F(CollectTest, ParticlesBringTheirFieldsAndEmitters) {
    Mel("particle -n dust; emitter -n jet -pos 0 0 0; createNode dragField -n drag; createNode airField -n "
        "unrelated;"
        "connectDynamic -em jet dust; connectDynamic -f drag dust;");
    using testing::UnorderedElementsAre;
    EXPECT_THAT(Choose({"dustShape"}),
                UnorderedElementsAre("dustShape", "|dust", "lambert1", "|jet", "|drag"));
    // The chunk of the particles lists their fields, so the scene walk takes those in any case.
    EXPECT_THAT(Collect("-field=0;"), UnorderedElementsAre("dustShape", "|dust", "lambert1", "|drag"));
    EXPECT_THAT(Collect("-particles=0;"), ElementsAre("|jet", "|drag", "|unrelated"));
}

using ChosenNodesTest = ExportTest;

TEST_F(ChosenNodesTest, ASelectionIsWrittenWithWhatItsShapesNeedAndNoMore) {
    Mel("createNode transform -n group; polyCube -n cube; parent cube group; polyCube -n other;"
        "createNode surfaceShader -n flat; select -r cubeShape other flat;");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    const Names byId = {"cubeShape", "cube", "group", "lambert1", "other", "flat"};
    for (std::size_t i = 0; i < byId.size(); ++i) EXPECT_EQ(Get(byId[i]).GetID(), i + 1) << byId[i];
    EXPECT_EQ(model.FindNode("otherShape"), nullptr);
    ASSERT_EQ(model.GetNumAnimCycles(), 1u);
    EXPECT_NE(model.GetAnimCycle(0)->GetBoneAnimKeys(&Get("other")), nullptr);
}

TEST_F(ChosenNodesTest, CommandsAddToWhatIsThereAndSavingCollectsNothing) {
    Mel("createNode transform -n a; createNode transform -n b; createNode transform -n never; createNode "
        "blinn -n gone;");
    Init();
    Mel("yrtExport b gone; yrtAttribute; select -r a b; yrtExport; delete gone;");
    ASSERT_TRUE(Save());
    LoadScene();
    EXPECT_EQ(Get("b").GetID(), 1u);
    EXPECT_EQ(Get("a").GetID(), 3u);
    EXPECT_EQ(model.FindNode("never"), nullptr);
    EXPECT_THAT(shown.errors, IsEmpty());

    Mel("createNode phong -n gone; yrtExport gone;");
    ASSERT_TRUE(Save());
    EXPECT_NE(Chunk(SceneText(), "PHONG gone"), "");
}

}  // namespace
