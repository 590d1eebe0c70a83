#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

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
};

}  // namespace
}  // namespace host
