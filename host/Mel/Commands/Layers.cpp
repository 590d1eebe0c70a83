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
    const Plug inputs = node["renderLayerInfo"];
    const Plug first = inputs.Element(0);
    Connect(layer["renderInfo"], Source(first) ? inputs.NextElement() : first);
}

Value CreateLayer(const Call& call, std::string_view type, void (*join)(Node& layer, Node& node)) {
    const std::vector<Node*> members =
        call.Has("empty") ? std::vector<Node*>() : LayerCandidates(call, PathsOf(ObjectsOrSelection(call)));
    Node& layer = CreateNode(type, call.String("name", "layer#"));
    Write(layer["identification"], call.Int("number", 1));
    for (Node* member : members) join(layer, *member);
    return layer.Name();
}

Value CreateDisplayLayer(const Call& call) { return CreateLayer(call, "displayLayer", JoinDisplayLayer); }
Value CreateRenderLayer(const Call& call) { return CreateLayer(call, "renderLayer", JoinRenderLayer); }

Value EditDisplayLayerMembers(const Call& call) {
    Node& layer = NodeNamed(call.Object(0));
    if (!layer.HasFn(MFn::kDisplayLayer)) throw Error(layer.Name() + " is not a display layer.");
    if (call.Has("query")) {
        std::vector<std::string> names;
        for (const Plug& input : Destinations(layer["drawInfo"])) names.push_back(UniqueName(*input.node));
        return names;
    }
    const std::vector<Node*> members = LayerCandidates(call, TargetsOf(call));
    for (Node* member : members) JoinDisplayLayer(layer, *member);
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
};

}  // namespace
}  // namespace host::mel
