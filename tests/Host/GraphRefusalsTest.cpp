#include <maya/MDagModifier.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MSelectionList.h>

#include <functional>

#include "Host/GraphFixture.h"

namespace host {
namespace {

using GraphRefusals = GraphFixture;

TEST_F(GraphRefusals, AreFailuresThatChangeNothing) {
    Node& top = Group("upper");
    Node& below = Group("below", &top);
    Node& cube = CreateNode("testCube", "cube", &below);
    Node& adder = CreateNode("testAdder");
    adder.locked = true;
    Connect(top["tx"], below["tx"]);
    const MPlug stale = ToPlug(Group("gone")["tx"]);
    DeleteNode(NodeNamed("gone"));
    const size_t nodeCount = AllNodes().size();

    MFnTransform topFn(ToObject(top));
    MStatus status;
    double number = 0;
    MObject object;
    MObject matrix = MFnMatrixData().create();
    MObject topObject = ToObject(top), belowObject = ToObject(below), cubeObject = ToObject(cube);
    const auto connect = [](const Plug& source, const Plug& destination) {
        MDGModifier modifier;
        const MStatus queued = modifier.connect(ToPlug(source), ToPlug(destination));
        return queued ? modifier.doIt() : queued;
    };
    const auto remove = [](Node& node) {
        MDagModifier modifier;
        modifier.deleteNode(ToObject(node));
        return modifier.doIt();
    };
    const auto addNumber = [](Node& node, const char* name, const char* brief,
                              MFnDependencyNode::MAttrClass kind = MFnDependencyNode::kLocalDynamicAttr) {
        return MFnDependencyNode(ToObject(node))
            .addAttribute(MFnNumericAttribute().create(name, brief, MFnNumericData::kInt), kind);
    };
    const auto addThroughModifier = [](Node& node, MFnDependencyNode::MAttrClass kind) {
        MDGModifier modifier;
        const MStatus queued = modifier.addAttribute(
            ToObject(node), MFnNumericAttribute().create("extra", "", MFnNumericData::kInt), kind);
        return queued ? modifier.doIt() : queued;
    };

    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"unknown type", [&] { MFnDependencyNode().create("teapot", &status); }},
        {"abstract type", [&] { MFnDagNode().create("shape", MObject::kNullObj, &status); }},
        {"no DAG type", [&] { MFnDagNode().create("testAdder", MObject::kNullObj, &status); }},
        {"parent outside the DAG", [&] { MFnTransform().create(ToObject(adder), &status); }},
        {"function set of another type", [&] { MFnIkJoint(ToObject(top), &status); }},
        {"function set on null", [&] { MFnDependencyNode(MObject::kNullObj, &status); }},
        {"function set without object", [&] { MFnDagNode().name(&status); }},
        {"unknown attribute", [&] { topFn.findPlug("jointOrient", &status); }},
        {"index on no array", [&] { topFn.findPlug("tx[0]", &status); }},
        {"bad index text", [&] { topFn.findPlug("wm[-1]", &status); }},
        {"child of another compound", [&] { topFn.findPlug("translate.rotateX", &status); }},
        {"child index", [&] { ToPlug(top["t"]).child(3, &status); }},
        {"children of a number", [&] { ToPlug(top["tx"]).numChildren(&status); }},
        {"physical index", [&] { ToPlug(adder["tg"]).elementByPhysicalIndex(0, &status); }},
        {"elements of no array", [&] { ToPlug(top["t"]).numElements(&status); }},
        {"null plug", [&] { status = MPlug().getValue(number); }},
        {"plug of a deleted node", [&] { status = stale.getValue(number); }},
        {"number of a string", [&] { status = ToPlug(adder["label"]).getValue(number); }},
        {"number of a compound", [&] { status = ToPlug(top["t"]).getValue(number); }},
        {"data of a number", [&] { status = ToPlug(top["tx"]).getValue(object); }},
        {"value without its index", [&] { status = ToPlug(adder["tw"]).setValue(1); }},
        {"string into a number", [&] { status = ToPlug(top["tx"]).setValue("1"); }},
        {"matrix into a string", [&] { status = ToPlug(adder["label"]).setValue(matrix); }},
        {"setting an output", [&] { status = ToPlug(adder["output"]).setValue(1); }},
        {"second source", [&] { status = connect(top["ty"], below["tx"]); }},
        {"different types", [&] { status = connect(top["message"], below["ty"]); }},
        {"whole array", [&] { status = connect(top["ty"], adder["tg[0].sm"]); }},
        {"driving an output", [&] { status = connect(top["ty"], adder["output"]); }},
        {"attribute name taken", [&] { status = addNumber(top, "extra", "tx"); }},
        {"illegal attribute name", [&] { status = addNumber(top, "a b", ""); }},
        {"attribute on a locked node", [&] { status = addNumber(adder, "extra", ""); }},
        {"no class of attribute", [&] { status = addThroughModifier(top, MFnDependencyNode::kInvalidAttr); }},
        {"no class of attribute on the node",
         [&] { status = addNumber(top, "extra", "", MFnDependencyNode::kInvalidAttr); }},
        {"renaming to no name", [&] { topFn.setName("", false, &status); }},
        {"renaming a locked node",
         [&] { MFnDependencyNode(ToObject(adder)).setName("other", false, &status); }},
        {"renaming into a namespace", [&] { topFn.setName("space:top", true, &status); }},
        {"deleting a locked node", [&] { status = remove(adder); }},
        {"deleting the world", [&] { status = remove(World()); }},
        {"cycle in the DAG", [&] { status = MFnDagNode(ToObject(below)).addChild(topObject); }},
        {"child of a shape", [&] { MFnTransform().create(ToObject(cube), &status); }},
        {"shape under the world", [&] { status = MFnDagNode(ToObject(World())).addChild(cubeObject); }},
        {"instance twice", [&] { status = topFn.addChild(belowObject, MFnDagNode::kNextPos, true); }},
        {"parent index", [&] { topFn.parent(1, &status); }},
        {"pushing no child", [&] { status = ToPath({&top}).push(ToObject(cube)); }},
        {"world space without a path", [&] { topFn.translation(MSpace::kWorld, &status); }},
        {"rotation order", [&] { status = topFn.setRotationOrder(MTransformationMatrix::kInvalid, false); }},
        {"selection index", [&] { status = MSelectionList().getDependNode(0, object); }},
    };
    for (const auto& [what, call] : cases) {
        status = MS::kSuccess;
        call();
        EXPECT_FALSE(status) << what;
    }

    EXPECT_EQ(AllNodes().size(), nodeCount);
    EXPECT_EQ(DagPath{&cube}.FullName(), "|upper|below|cube");
    EXPECT_EQ(Links(top).size(), 1u);
    EXPECT_FALSE(FindPlug(top, "extra"));
    EXPECT_EQ(adder.Name(), "testAdder1");
    EXPECT_TRUE(ToPlug(adder["input"]).setValue(2.0)) << "a locked node still takes values";
    EXPECT_EQ(Read<double>(adder["output"]), 3);
}

TEST_F(GraphRefusals, LeaveAnAddedAttributeOfEitherClassToItsOneNode) {
    Node& node = Group("node");
    Node& sibling = Group("sibling");
    const auto number = [](const char* name) {
        return MFnNumericAttribute().create(name, "", MFnNumericData::kInt);
    };
    MFnDependencyNode fn(ToObject(node));
    EXPECT_TRUE(fn.addAttribute(number("local"), MFnDependencyNode::kLocalDynamicAttr));
    EXPECT_TRUE(fn.addAttribute(number("normal"), MFnDependencyNode::kNormalAttr));
    MDGModifier modifier;
    EXPECT_TRUE(modifier.addAttribute(ToObject(node), number("modified"), MFnDependencyNode::kNormalAttr));
    EXPECT_TRUE(modifier.doIt());
    for (const char* name : {"local", "normal", "modified"}) {
        EXPECT_TRUE(FindPlug(node, name)) << name;
        EXPECT_FALSE(FindPlug(sibling, name)) << name;
        EXPECT_FALSE(FindPlug(Group("later"), name)) << name;
    }
}

TEST_F(GraphRefusals, SpareEveryConcreteNodeType) {
    for (const NodeType* type : AllNodeTypes()) {
        if (type->Row().abstract) continue;
        const MObject node = ToObject(CreateNode(type->Name()));
        for (const NodeType* base = type; base; base = base->Base()) {
            EXPECT_TRUE(node.hasFn(base->Row().fn)) << type->Name() << " is a " << base->Name();
        }
    }
}

}  // namespace
}  // namespace host
