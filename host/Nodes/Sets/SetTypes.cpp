#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

/// The number that a groupId gives its group, which no other groupId of the scene gives.
struct GroupNumber {
    int id = 0;
};

/// The last number given in this scene.
int gLastGroupNumber = 0;

void NumberGroup(Node& groupId) { groupId.EditBulk<GroupNumber>().id = ++gLastGroupNumber; }

void StartGroupNumbers() { gLastGroupNumber = 0; }

Value GroupNumberOutput(const Plug& plug, double) { return plug.node->Bulk<GroupNumber>().id; }

/// The host evaluates no grouping: the geometry passes through as it came.
Value PassGeometry(const Plug& plug, double time) { return Evaluate((*plug.node)["inputGeometry"], time); }

void ShadeInitialGroups() {
    for (const char* group : {"initialShadingGroup", "initialParticleSE"})
        Connect(NodeNamed("lambert1")["outColor"], NodeNamed(group)["surfaceShader"]);
}

const NodeTypes kSetTypes{
    {.name = "objectSet",
     .fn = MFn::kSet,
     .attributes = {Typed("dagSetMembers", "dsm").Array(), Message("dnSetMembers", "dnsm").Array(),
                    Message("groupNodes", "gn").Array(), Message("usedBy", "ub").Array(),
                    String("annotation", "an"), Message("partition", "pa")},
     .defaultNodes = {"defaultLightSet", "defaultObjectSet"}},
    {.name = "shadingEngine",
     .base = "objectSet",
     .fn = MFn::kShadingEngine,
     .attributes = {Typed("surfaceShader", "ss"), Typed("volumeShader", "vs"),
                    Typed("displacementShader", "ds")},
     .defaultNodes = {"initialShadingGroup", "initialParticleSE"},
     .onNewScene = ShadeInitialGroups},
    {.name = "groupId",
     .fn = MFn::kGroupId,
     .attributes = {Int("groupId", "id").Output(GroupNumberOutput)},
     .onNewScene = StartGroupNumbers,
     .onCreate = NumberGroup},
    {.name = "groupParts",
     .fn = MFn::kGroupParts,
     .attributes = {Typed("inputGeometry", "ig"), Int("groupId", "gi", -1),
                    Typed("inputComponents", "ic", MFn::kComponentListData),
                    Typed("inputRemoveComponent", "irc", MFn::kComponentListData),
                    Typed("outputGeometry", "og").Output(PassGeometry)}},
};

}  // namespace
}  // namespace host
