// The nodes of every scene that keep lists: of shaders, textures, utilities, lights, rendering sets, light
// links and layers.

#include "host/Nodes/Lists.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"
#include "host/Nodes/Sets/Sets.h"

namespace host {
namespace {

using namespace attr;

struct ListRow {
    Listing listing;
    const char* list;
    const char* entries;
    const char* source;
};

constexpr ListRow kLists[] = {
    {Listing::kShader, "defaultShaderList1", "shaders", "message"},
    {Listing::kTexture, "defaultTextureList1", "textures", "message"},
    {Listing::kUtility, "defaultRenderUtilityList1", "utilities", "message"},
    {Listing::kLight, "lightList1", "lights", "lightData"},
    {Listing::kRenderSet, "renderPartition", "sets", "partition"},
};

/// Every light shines on every object of the groups that a new scene has, and casts its shadows there.
void LinkInitialGroups() {
    Node& linker = NodeNamed("lightLinker1");
    Node& lights = NodeNamed("defaultLightSet");
    int index = 0;
    for (const char* group : {"initialShadingGroup", "initialParticleSE"}) {
        Node& objects = NodeNamed(group);
        Connect(lights["message"], linker["link"].Element(index).Child(0));
        Connect(objects["message"], linker["link"].Element(index).Child(1));
        Connect(lights["message"], linker["shadowLink"].Element(index).Child(0));
        Connect(objects["message"], linker["shadowLink"].Element(index).Child(1));
        List(objects, Listing::kRenderSet);
        ++index;
    }
    Connect(linker["message"], NodeNamed("lightList1")["linkNodes"].NextElement());
}

/// A layer's number is the index of its manager's element that feeds it; the default layers have 0.
Value LayerNumber(const Plug& plug, double) { return plug.Index(); }

void NumberDefaultLayers() {
    Connect(NodeNamed("layerManager")["displayLayerId"].Element(0),
            NodeNamed("defaultLayer")["identification"]);
    Connect(NodeNamed("renderLayerManager")["renderLayerId"].Element(0),
            NodeNamed("defaultRenderLayer")["identification"]);
}

const NodeTypes kListTypes{
    {.name = "defaultShaderList",
     .fn = MFn::kShaderList,
     .attributes = {Message("shaders", "s").Array()},
     .defaultNodes = {"defaultShaderList1"}},
    {.name = "defaultTextureList",
     .fn = MFn::kTextureList,
     .attributes = {Message("textures", "tx").Array()},
     .defaultNodes = {"defaultTextureList1"}},
    {.name = "defaultRenderUtilityList",
     .fn = MFn::kRenderUtilityList,
     .attributes = {Message("utilities", "u").Array()},
     .defaultNodes = {"defaultRenderUtilityList1"}},
    {.name = "lightList",
     .fn = MFn::kLightList,
     .attributes = {Typed("lights", "l").Array(), Message("linkNodes", "ln").Array()},
     .defaultNodes = {"lightList1"}},
    {.name = "partition",
     .fn = MFn::kPartition,
     .attributes = {Message("sets", "st").Array()},
     .defaultNodes = {"renderPartition"}},
    {.name = "lightLinker",
     .fn = MFn::kLightLink,
     .attributes = {Compound("link", "lnk", {Message("light", "llnk"), Message("object", "olnk")}).Array(),
                    Compound("shadowLink", "slnk",
                             {Message("shadowLight", "sllk"), Message("shadowObject", "solk")})
                        .Array()},
     .defaultNodes = {"lightLinker1"},
     .onNewScene = LinkInitialGroups},
    {.name = "displayLayerManager",
     .fn = MFn::kDisplayLayerManager,
     .attributes = {Short("currentDisplayLayer", "cdl"),
                    Short("displayLayerId", "dli").Array().Output(LayerNumber)},
     .defaultNodes = {"layerManager"}},
    {.name = "renderLayerManager",
     .fn = MFn::kRenderLayerManager,
     .attributes = {Short("currentRenderLayer", "crl"),
                    Short("renderLayerId", "rlmi").Array().Output(LayerNumber)},
     .defaultNodes = {"renderLayerManager"},
     .onNewScene = NumberDefaultLayers},
};

}  // namespace

void List(Node& node, Listing listing) {
    for (const ListRow& row : kLists) {
        if (row.listing == listing) Connect(node[row.source], NodeNamed(row.list)[row.entries].NextElement());
    }
}

void ListLight(Node& shape) {
    List(shape, Listing::kLight);
    AddToSet(NodeNamed("defaultLightSet"), {DagPath{&shape}.Parent()});
}

}  // namespace host
