#include <maya/MDagPathArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MSelectionList.h>

#include "Host/GraphFixture.h"

namespace host {
namespace {

using Names = GraphFixture;

TEST_F(Names, AreMadeLegalAndUnique) {
    const struct {
        const char *wanted, *given;
    } cases[] = {
        {"arm", "arm"},
        {"arm", "arm1"},
        {"arm", "arm2"},
        {"arm1", "arm3"},
        {"arm9", "arm9"},
        {"arm9", "arm10"},
        {"arm#", "arm4"},
        {"", "unknown1"},
        {"a b;\"c|d", "a_b__c_d"},
        {"3d", "_3d"},
        {"time1", "time2"},
        {"n99999999999999999999999", "n99999999999999999999999"},
        {"n99999999999999999999999", "n999991000000000000000000"},
    };
    for (const auto& [wanted, given] : cases) EXPECT_EQ(CreateNode("unknown", wanted).Name(), given);
}

TEST_F(Names, ReuseANumberThatWasGivenUp) {
    for (int i = 0; i < 4; ++i) Group("");
    Rename(NodeNamed("transform2"), "hip");
    DeleteNode(NodeNamed("transform3"));
    for (const char* expected : {"transform2", "transform3", "transform5"})
        EXPECT_EQ(Group("").Name(), expected);
}

TEST_F(Names, RepeatInTheDagButNotAmongSiblings) {
    Node& left = Group("left");
    Node& right = Group("right");
    Node& hand = Group("hand", &left);
    Node& other = Group("hand", &right);
    EXPECT_EQ(other.Name(), "hand");
    EXPECT_EQ(Group("time1", &left).Name(), "time2");
    EXPECT_EQ(CreateNode("unknown", "hand").Name(), "hand1");

    AddChild(left, other);
    EXPECT_EQ(&NodeNamed("|left|hand"), &hand);
    EXPECT_EQ(&NodeNamed("left|hand2"), &other);
    EXPECT_TRUE(MatchName("right|hand").empty());
}

TEST_F(Names, PartialPathsAreTheShortestThatAreUnique) {
    Node& a = Group("a");
    Node& b = Group("b");
    Node& tipOfA = Group("tip", &Group("arm", &a));
    Group("tip", &Group("arm", &b));
    const struct {
        Node& node;
        const char *partial, *full;
    } cases[] = {
        {a, "a", "|a"},
        {tipOfA, "a|arm|tip", "|a|arm|tip"},
        {Group("tip", &Group("leg", &b)), "leg|tip", "|b|leg|tip"},
        {Group("tip"), "|tip", "|tip"},
        {NodeNamed("time1"), "time1", "time1"},
    };
    for (const auto& [node, partial, full] : cases) {
        EXPECT_EQ(DagPath{&node}.PartialName(), partial);
        EXPECT_EQ(DagPath{&node}.FullName(), full);
        EXPECT_EQ(&NodeNamed(partial), &node);
    }
}

TEST_F(Names, TellInstancesApart) {
    Node& holder = Group("holder", &Group("one"));
    Node& cube = CreateNode("testCube", "cube", &holder);
    AddChild(Group("spare"), cube, true);
    AddChild(Group("two"), holder, true);

    MDagPathArray paths;
    ASSERT_TRUE(MDagPath::getAllPathsTo(ToObject(cube), paths));
    std::vector<std::string> names;
    for (const MDagPath& path : Items(paths)) {
        names.push_back(Text(path.partialPathName()));
        EXPECT_EQ(PathNamed(View(path.fullPathName())).instance, path.instanceNumber());
    }
    EXPECT_THAT(names, testing::ElementsAre("one|holder|cube", "two|holder|cube", "spare|cube"));
    EXPECT_EQ(PlugNamed("spare|cube.wm").Index(), 2);

    MDagPath path = ToPath(PathNamed("two|holder"));
    ASSERT_TRUE(path.push(ToObject(cube)));
    EXPECT_EQ(Text(path.fullPathName()), "|two|holder|cube");
    ASSERT_TRUE(path.pop(2));
    EXPECT_EQ(Text(path.fullPathName()), "|two");
}

TEST_F(Names, AShapeWithoutAParentGetsATransformWhichCreateAnswers) {
    MFnDagNode shape;
    const MObject transform = shape.create("testCube");
    EXPECT_EQ(Text(shape.fullPathName()), "|testCube1|testCubeShape1");
    EXPECT_EQ(transform, shape.parent(0));
    const MObject second = shape.create("testCube", transform);
    EXPECT_EQ(second, shape.object());
}

TEST_F(Names, FillASelectionListOnceEachAndLeaveItAloneWhenTheyFail) {
    Group("hand", &Group("left"));
    Group("hand", &Group("right"));
    MSelectionList list;
    for (const char* name : {"left|hand", "time1", "|left|hand", "right.tx"}) EXPECT_TRUE(list.add(name));
    for (const char* name : {"hand", "foot", "", "|", "left|", "left.nothing", "world"})
        EXPECT_FALSE(list.add(name)) << name;
    ASSERT_EQ(list.length(), 3u);

    MDagPath path;
    MPlug plug;
    EXPECT_TRUE(list.getDagPath(0, path));
    EXPECT_EQ(Text(path.fullPathName()), "|left|hand");
    EXPECT_FALSE(list.getDagPath(1, path));
    EXPECT_TRUE(list.getPlug(2, plug));
    EXPECT_EQ(Text(plug.name()), "right.translateX");
}

TEST_F(Names, GoWithTheirNodesButSharedShapesStay) {
    Node& doomed = Group("doomed");
    const MObject own = ToObject(CreateNode("testCube", "own", &Group("below", &doomed)));
    Node& shared = CreateNode("testCube", "shared", &doomed);
    Node& keeper = Group("keeper");
    AddChild(keeper, shared, true);
    Write(doomed["tx"], 3);
    Connect(doomed["t"], keeper["t"]);

    DeleteNode(doomed);
    EXPECT_TRUE(own.isNull());
    EXPECT_TRUE(MatchName("below").empty());
    EXPECT_EQ(DagPath{&shared}.FullName(), "|keeper|shared");
    EXPECT_EQ(shared.InstanceCount(), 1u);
    EXPECT_TRUE(Links(keeper).empty());
    EXPECT_EQ(Read<double>(keeper["tx"]), 3);

    const MObject stale = ToObject(keeper);
    NewScene();
    EXPECT_TRUE(stale.isNull());
    EXPECT_TRUE(NodeNamed("defaultShaderList1").isDefault);
}

}  // namespace
}  // namespace host
