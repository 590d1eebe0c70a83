#include <maya/MDGModifier.h>
#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnStringData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>

#include "Host/GraphFixture.h"

namespace host {
namespace {

using testing::ElementsAre;

class Plugs : public GraphFixture {
protected:
    static Node& Adder(std::string_view name = {}) { return CreateNode("testAdder", name); }

    static std::vector<std::string> NamesOf(const MPlugArray& plugs) {
        std::vector<std::string> names;
        for (const MPlug& plug : Items(plugs)) names.push_back(Text(plug.name()));
        return names;
    }

    template <class Iterator>
    static std::string Visited(Iterator&& walk) {
        std::string names;
        for (; !walk.isDone(); walk.next()) names += NodeOf(walk.thisNode()).Name();
        return names;
    }

    Node& a_ = Adder("a");
    MFnDependencyNode fn_{ToObject(a_)};
};

TEST_F(Plugs, HoldDefaultsAndConvertNumbers) {
    EXPECT_EQ(fn_.findPlug("n").asDouble(), 7);
    EXPECT_EQ(fn_.findPlug("count"), fn_.findPlug("n"));
    ASSERT_TRUE(fn_.findPlug("count").setValue(2.75));
    EXPECT_EQ(fn_.findPlug("count").asDouble(), 3);
    ASSERT_TRUE(fn_.findPlug("color.colorR").setValue(0.1));
    EXPECT_EQ(fn_.findPlug("cr").asDouble(), double{0.1f});

    float r = 0, g = 0, b = 0;
    ASSERT_TRUE(MFnNumericData(fn_.findPlug("color").asMObject()).getData(r, g, b));
    EXPECT_THAT((std::array{r, g, b}), ElementsAre(0.1f, 0.25f, 1.0f));
    EXPECT_EQ(Read<int>(Adder()["count"]), 7);
}

TEST_F(Plugs, ArraysAreSparse) {
    const MPlug target = fn_.findPlug("target");
    fn_.findPlug("tg[5].sm[2]").setValue(4);
    target.elementByLogicalIndex(1);
    Connect(Adder()["output"], a_["tg[3].tw"]);

    ASSERT_EQ(target.numElements(), 3u);
    EXPECT_EQ(target.elementByPhysicalIndex(1).logicalIndex(), 3u);
    EXPECT_EQ(Text(target[0].child(0).partialName()), "tg[1].tw");
    EXPECT_EQ(target[0].child(1).numElements(), 0u);
    EXPECT_EQ(target[2].child(1)[0].asInt(), 4);
    EXPECT_EQ(Text(target[2].child(1)[0].name()), "a.target[5].samples[2]");
    EXPECT_EQ(Text(fn_.findPlug("cg").partialName(false, true, true, false, true, true)), "color.colorG");

    RemoveElement(a_["tg[5]"]);
    RemoveElement(a_["tg[3]"]);
    EXPECT_THAT(a_["tg"].Elements(), ElementsAre(1));
    EXPECT_EQ(Read<int>(a_["tg[5].sm[2]"]), 0);
    EXPECT_TRUE(Links(a_).empty());
}

TEST_F(Plugs, DynamicAttributesBelongToOneNode) {
    MFnNumericAttribute numeric;
    const MObject x = numeric.create("sizeX", "", MFnNumericData::kInt);
    const MObject y = numeric.create("sizeY", "", MFnNumericData::kInt, 2);
    const MObject size = numeric.create("size", "", x, y);
    ASSERT_TRUE(numeric.setArray(true));
    MDGModifier modifier;
    modifier.addAttribute(fn_.object(), size);
    modifier.addAttribute(fn_.object(), MFnTypedAttribute().create("note", "", MFnData::kString));
    modifier.addAttribute(fn_.object(), MFnMatrixAttribute().create("offset", ""));
    modifier.addAttribute(fn_.object(), MFnUnitAttribute().create("reach", "", MFnUnitAttribute::kDistance));
    modifier.commandToExecute("setAttr \"a.size[1].sizeX\" 9;");
    EXPECT_FALSE(FindPlug(a_, "size"));
    ASSERT_TRUE(modifier.doIt());

    EXPECT_EQ(fn_.findPlug("size")[0].child(0).asInt(), 9);
    EXPECT_EQ(fn_.findPlug("size")[0].child(1).asInt(), 2);
    EXPECT_EQ(MFnUnitAttribute(fn_.findPlug("reach").attribute()).unitType(), MFnUnitAttribute::kDistance);
    EXPECT_EQ(MFnMatrixData(fn_.findPlug("offset").asMObject()).matrix(), MMatrix());
    EXPECT_FALSE(FindPlug(Adder(), "size"));

    MFnStringData text;
    MObject first = text.create("first");
    ASSERT_TRUE(fn_.findPlug("note").setValue(first));
    EXPECT_EQ(Text(fn_.findPlug("note").asString()), "first");
}

TEST_F(Plugs, ConnectionsKeepTheirOrder) {
    Node& b = Adder("b");
    Node& c = Adder("c");
    Connect(a_["tg[1].tw"], c["input"]);
    Connect(a_["input"], c["count"]);
    Connect(a_["input"], b["count"]);
    Connect(b["output"], a_["input"]);
    Connect(b["output"], a_["tg[0].sm[0]"]);

    MPlugArray plugs;
    fn_.getConnections(plugs);
    EXPECT_THAT(NamesOf(plugs), ElementsAre("a.input", "a.target[0].samples[0]", "a.target[1].targetWeight"));
    EXPECT_TRUE(plugs[0].connectedTo(plugs, true, true));
    EXPECT_THAT(NamesOf(plugs), ElementsAre("b.output", "c.count", "b.count"));
    EXPECT_FALSE(fn_.findPlug("tg[1].tw").connectedTo(plugs, true, false));
    EXPECT_FALSE(fn_.findPlug("target").isConnected());
}

TEST_F(Plugs, ValuesFlowAtTheCurrentTimeOrInAContext) {
    Node& b = Adder();
    Connect(PlugNamed("time1.outTime"), a_["input"]);
    Connect(a_["output"], b["colorG"]);
    Connect(b["color"], a_["color"]);
    SetCurrentTime(2);
    EXPECT_EQ(fn_.findPlug("colorG").asDouble(), 3);
    MDGContext atFiveSeconds(MTime(120, MTime::kFilm));
    EXPECT_EQ(fn_.findPlug("colorG").asDouble(atFiveSeconds), 6);
}

TEST_F(Plugs, AValueSetOnADrivenPlugStandsUntilTheTimeOrTheDriverChanges) {
    Node& driver = Adder();
    Connect(driver["output"], a_["input"]);
    Write(a_["input"], 10);
    EXPECT_EQ(Read<double>(a_["output"]), 11);
    EXPECT_EQ(Read<double>(a_["input"], 5), 1);
    SetCurrentTime(CurrentTime());
    EXPECT_EQ(Read<double>(a_["input"]), 1);

    Write(a_["input"], 10);
    Write(driver["input"], 4);
    EXPECT_EQ(Read<double>(a_["input"]), 5);
}

TEST_F(Plugs, LongChainsAndCyclesEnd) {
    constexpr int kLength = 30'000;
    Node* last = &a_;
    for (int i = 1; i < kLength; ++i) {
        Node& next = Adder();
        Connect((*last)["output"], next["input"]);
        Connect((*last)["count"], next["count"]);
        last = &next;
    }
    EXPECT_EQ(Read<int>((*last)["output"]), kLength);
    EXPECT_EQ(Read<int>((*last)["count"]), 7);

    Connect((*last)["output"], a_["input"]);
    Connect((*last)["count"], a_["count"]);
    EXPECT_GT(Read<int>((*last)["output"]), 0);
    EXPECT_EQ(Read<int>((*last)["count"]), 7);
}

TEST_F(Plugs, WalksFollowConnections) {
    using Walk = MItDependencyGraph;
    Node& b = Adder("b");
    Node& c = Adder("c");
    Node& d = Group("d");
    Connect(b["output"], a_["input"]);
    Connect(c["output"], a_["count"]);
    Connect(d["tx"], b["input"]);
    Connect(a_["output"], d["ty"]);
    MObject root = fn_.object();

    EXPECT_EQ(Visited(Walk(root, MFn::kInvalid, Walk::kUpstream, Walk::kBreadthFirst)), "abcd");
    EXPECT_EQ(Visited(Walk(root, MFn::kInvalid, Walk::kUpstream, Walk::kDepthFirst)), "abdc");
    EXPECT_EQ(Visited(Walk(root, MFn::kPluginDependNode)), "ab");
    EXPECT_TRUE(Walk(root, MFn::kJoint).thisNode().isNull());
    EXPECT_EQ(Visited(MItDependencyNodes(MFn::kPluginDependNode)), "abc");

    MObjectArray path;
    ASSERT_TRUE(Walk(root, MFn::kTransform, Walk::kUpstream).getNodePath(path));
    EXPECT_TRUE(Items(path) == (std::vector{ToObject(d), ToObject(b), root}));
}

TEST_F(Plugs, ATestCanMakeACallOrAReadFail) {
    FailCall("MFnDependencyNode::name", 1, 1);
    EXPECT_THAT((std::array{Text(fn_.name()), Text(fn_.name()), Text(fn_.name())}),
                ElementsAre("a", "", "a"));
    FailCall("MFnDependencyNode");
    EXPECT_FALSE(MFnDependencyNode().setObject(ToObject(a_)));

    float value = 0;
    FailPlugRead("a.color");
    EXPECT_FALSE(fn_.findPlug("cr").getValue(value));
    EXPECT_TRUE(fn_.findPlug("input").getValue(value));
    EXPECT_TRUE(ToPlug(Adder()["cr"]).getValue(value));
}

}  // namespace
}  // namespace host
