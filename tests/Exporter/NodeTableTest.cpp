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
