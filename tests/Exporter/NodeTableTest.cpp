#include "Support/HostTest.h"
#include "exporter/SceneNodeTable.h"

namespace YRTExport {
namespace {

class NodeTableTest : public HostTest {
protected:
    SceneNodeTable table;
};

TEST_F(NodeTableTest, RegistersEachKindOfNodeUnderItsKey) {
    Mel("createNode transform -n a; createNode transform -n b;"
        "createNode mesh -n shape -p a; createNode mesh -n shape -p b;");
    for (const char* name : {"a", "b|shape", "lambert1", "a"}) table.GetOrAssignId(GetNode(name));
    EXPECT_EQ(table.GetIdByName("|a"), 1);
    EXPECT_EQ(table.GetIdByName("b|shape"), 2);
    EXPECT_EQ(table.GetIdByName("lambert1"), 3);
    EXPECT_EQ(table.GetId(GetNode("a|shape")), 0);

    table.RemoveName("b|shape");
    EXPECT_EQ(table.GetId(GetNode("b|shape")), 0);
    EXPECT_EQ(table.GetOrAssignId(GetNode("b|shape")), 4);

    table.PublishIds();
    EXPECT_EQ(MelInt("getDataID \"lambert1\""), 3);
    EXPECT_EQ(MelInt("getDataID \"b\""), 0);
}

TEST_F(NodeTableTest, AShapeRegisteredOnlyByItsNameIsFoundByIt) {
    Mel("createNode transform -n a; createNode transform -n b;"
        "createNode mesh -n shape -p a; createNode mesh -n shape -p b; createNode mesh -n lone -p b;");
    EXPECT_EQ(table.GetOrAssignId("shape"), 1);
    EXPECT_EQ(table.GetOrAssignId("lone"), 2);
    EXPECT_EQ(table.GetId(GetNode("a|shape")), 1);  // its partial path is a|shape
    EXPECT_EQ(table.GetId(GetNode("lone")), 2);
}

TEST_F(NodeTableTest, AResetRestartsTheIdsAndLeavesMelTheNamesItHasSeen) {
    EXPECT_EQ(table.GetOrAssignId("first"), 1);
    table.Reset();
    EXPECT_EQ(table.GetIdByName("first"), 0);
    EXPECT_EQ(table.GetOrAssignId("second"), 1);
    EXPECT_EQ(table.GetOrAssignId("first"), 2);
    table.PublishIds();
    EXPECT_EQ(MelInts("global int $g_NIDS[]; $g_NIDS"), (std::vector<int>{1, 1, 2}));
}

TEST_F(NodeTableTest, NumbersInstancesByTheirPairOfPaths) {
    EXPECT_EQ(table.GetOrAssignId("|a"), 1);
    EXPECT_EQ(table.AddInstance("|a", "a|shape"), 1);
    EXPECT_EQ(table.AddInstance("|b", "a|shape"), 2);
    EXPECT_EQ(table.AddInstance("|a", "a|shape"), 1);
    EXPECT_EQ(table.FindInstanceId("|b", "a|shape"), 2);
    for (const auto& [parent, shape] : {std::pair{"a|shape", "|a"}, {"|a", "|b"}, {"|c", "a|shape"}})
        EXPECT_EQ(table.FindInstanceId(parent, shape), 0) << parent << ' ' << shape;
}

TEST_F(NodeTableTest, ListsNodesByKeyAndDropsDeletedOnes) {
    for (const std::string name : {"b", "gone", "B", "a"}) {
        Mel("createNode lambert -n " + name);
        EXPECT_TRUE(table.Insert(NodeFamily::kMaterial, GetNode(name)));
    }
    EXPECT_FALSE(table.Insert(NodeFamily::kMaterial, GetNode("b")));
    Mel("delete gone");
    EXPECT_EQ(table.GetMaterials(), (std::vector{GetNode("B"), GetNode("a"), GetNode("b")}));
    EXPECT_EQ(table.GetNodesAsRegistered(NodeFamily::kMaterial),
              (std::vector{GetNode("b"), GetNode("B"), GetNode("a")}));
}

TEST_F(NodeTableTest, MadeUpNamesAvoidTheSceneAndEachOther) {
    Mel("createNode lambert -n armChain; createNode transform -n armChain1;");
    const ChunkIdentity chain = table.GetOrMakeUpIdentity("armChain");
    EXPECT_EQ(chain.name, "armChain2");
    EXPECT_NE(table.GetOrAssignId(GetNode("armChain")), chain.id);
    EXPECT_EQ(table.MakeUpIdentity("walk").name, "walk");
    EXPECT_EQ(table.MakeUpIdentity("walk").name, "walk1");

    table.BeginFile();
    EXPECT_EQ(table.MakeUpIdentity("walk").name, "walk");
    EXPECT_EQ(table.MakeUpIdentity("armChain").name, "armChain3");
    EXPECT_EQ(table.GetOrMakeUpIdentity("armChain").id, chain.id);
}

}  // namespace
}  // namespace YRTExport
