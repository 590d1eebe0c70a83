#include <unordered_set>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"

namespace host::mel {
namespace {

/// The DAG nodes among the objects, each once, with their descendants unless -noRecurse is given.
std::vector<Node*> LayerCandidates(const Call& call, std::span<const DagPath> objects) {
    std::vector<Node*> nodes;
    std::unordered_set<Node*> seen;
    const auto visit = [&](Node* node) {
        if (node->IsDag() && seen.insert(node).second) nodes.push_back(node);
    };
    for (const DagPath& object : objects) visit(object.node);
    for (size_t i = 0; i < nodes.size() && !call.Has("noRecurse"); ++i) {
        for (Node* child : nodes[i]->Children()) visit(child);
    }
    return nodes;
}

/// A node is in one display layer, and in the default one while it has no connection.
void JoinDisplayLayer(Node& layer, Node& node) {
    const Plug input = node["drawOverride"];
    if (const Plug previous = Source(input)) Disconnect(previous, input);
    if (!layer.isDefault) Connect(layer["drawInfo"], input);
}

void JoinRenderLayer(Node& layer, Node& node) {
    const Plug info = layer["renderInfo"];
    const Plug inputs = node["renderLayerInfo"];
    for (const int index : inputs.Elements()) {
        if (Source(inputs.Element(index)) == info) return;
    }
    const Plug first = inputs.Element(0);
    Connect(info, Source(first) ? inputs.NextElement() : first);
}

void LeaveRenderLayer(Node& layer, Node& node) {
    const Plug inputs = node["renderLayerInfo"];
    for (const int index : inputs.Elements()) {
        const Plug input = inputs.Element(index);
        if (Source(input) == layer["renderInfo"]) Disconnect(layer["renderInfo"], input);
    }
}

struct LayerKind {
    const char* type;
    MFn::Type fn;
    const char* manager;
    const char* managerIds;
    const char* info;
    void (*join)(Node& layer, Node& node);
};

constexpr LayerKind kDisplayLayers{"displayLayer",   MFn::kDisplayLayer, "layerManager",
                                   "displayLayerId", "drawInfo",         JoinDisplayLayer};
constexpr LayerKind kRenderLayers{"renderLayer",   MFn::kRenderLayer, "renderLayerManager",
                                  "renderLayerId", "renderInfo",      JoinRenderLayer};

/// The manager numbers its layers through the elements that feed them. A number that is taken gives way
/// to the next free one above it.
void NumberLayer(const LayerKind& kind, Node& layer, int number) {
    const Plug ids = NodeNamed(kind.manager)[kind.managerIds];
    while (!Destinations(ids.Element(static_cast<size_t>(number))).empty()) ++number;
    Connect(ids.Element(static_cast<size_t>(number)), layer["identification"]);
}

Value CreateLayer(const Call& call, const LayerKind& kind) {
    const std::vector<Node*> members =
        call.Has("empty") ? std::vector<Node*>() : LayerCandidates(call, PathsOf(ObjectsOrSelection(call)));
    const int number = call.Int("number", 1);
    if (number < 1) throw Error("Expected a layer number of 1 or more, not " + std::to_string(number));
    Node& layer = CreateNode(kind.type, call.String("name", "layer#"));
    NumberLayer(kind, layer, number);
    for (Node* member : members) kind.join(layer, *member);
    return layer.Name();
}

Value CreateDisplayLayer(const Call& call) { return CreateLayer(call, kDisplayLayers); }
Value CreateRenderLayer(const Call& call) { return CreateLayer(call, kRenderLayers); }

Node& LayerNamed(const LayerKind& kind, const std::string& name) {
    Node& layer = NodeNamed(name);
    if (!layer.HasFn(kind.fn)) throw Error(layer.Name() + " is not a " + kind.type + ".");
    return layer;
}

std::vector<std::string> LayerMembers(const LayerKind& kind, Node& layer) {
    std::vector<std::string> names;
    for (const Plug& input : Destinations(layer[kind.info])) names.push_back(UniqueName(*input.node));
    return names;
}

Value EditDisplayLayerMembers(const Call& call) {
    Node& layer = LayerNamed(kDisplayLayers, call.Object(0));
    if (call.Has("query")) return LayerMembers(kDisplayLayers, layer);
    const std::vector<Node*> members = LayerCandidates(call, TargetsOf(call));
    for (Node* member : members) JoinDisplayLayer(layer, *member);
    return static_cast<int>(members.size());
}

/// A node can be in several render layers; the default one holds everything without a connection.
Value EditRenderLayerMembers(const Call& call) {
    Node& layer = LayerNamed(kRenderLayers, call.Object(0));
    if (call.Has("query")) return LayerMembers(kRenderLayers, layer);
    if (layer.isDefault) throw Error("The members of " + layer.Name() + " cannot be edited.");
    const std::vector<Node*> members = LayerCandidates(call, TargetsOf(call));
    for (Node* member : members)
        call.Has("remove") ? LeaveRenderLayer(layer, *member) : JoinRenderLayer(layer, *member);
    return static_cast<int>(members.size());
}

const std::vector<Flag> kNewLayerFlags{
    {"n", "name", "s"}, {"num", "number", "i"}, {"e", "empty"}, {"nr", "noRecurse"}};

const CommandFamily kLayerCommands{
    {"createDisplayLayer", CreateDisplayLayer, {0, kMany}, kNewLayerFlags},
    {"createRenderLayer", CreateRenderLayer, {0, kMany}, kNewLayerFlags},
    {"editDisplayLayerMembers",
     EditDisplayLayerMembers,
     {1, kMany},
     {kQueryFlag, {"nr", "noRecurse", "", Flag::kNarrowsQuery}}},
    {"editRenderLayerMembers",
     EditRenderLayerMembers,
     {1, kMany},
     {kQueryFlag, {"nr", "noRecurse", "", Flag::kNarrowsQuery}, {"r", "remove"}}},
};

}  // namespace
}  // namespace host::mel
