#include "host/Graph/Connections.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Lists.h"

namespace host::mel {
namespace {

Value ShadingNode(const Call& call) {
    if (call.Has("asShader") + call.Has("asTexture") + call.Has("asUtility") + call.Has("asLight") != 1) {
        throw Error("Expected one of -asShader, -asTexture, -asUtility and -asLight.");
    }
    const NodeType* type = FindNodeType(call.Object(0));
    if (call.Has("asLight") && type && !type->HasFn(MFn::kLight))
        throw Error(call.Object(0) + " is not a light.");
    Node& node = CreateNode(call.Object(0), call.String("name"));
    if (call.Has("asShader")) List(node, Listing::kShader);
    if (call.Has("asTexture")) List(node, Listing::kTexture);
    if (call.Has("asUtility")) List(node, Listing::kUtility);
    if (call.Has("asLight")) ListLight(node);
    Node& top = node.HasFn(MFn::kShape) ? *node.Parents().front() : node;
    SelectOnly(top);
    return UniqueName(top);
}

/// Connects a node's colour to the plug named, or to a shading group's surface shader.
Value DefaultNavigation(const Call& call) {
    if (!call.Has("connectToExisting")) throw Error("Flag -connectToExisting is required.");
    const Plug source = NodeNamed(call.Get("source").ToString())["outColor"];
    const std::string target = call.Get("destination").ToString();
    const Plug destination =
        target.find('.') == target.npos ? NodeNamed(target)["surfaceShader"] : PlugNamed(target);
    CheckConnectable(source, destination);
    if (const Plug previous = Source(destination)) Disconnect(previous, destination);
    Connect(source, destination);
    return {};
}

const CommandFamily kShadingCommands{
    {"shadingNode",
     ShadingNode,
     {1, 1},
     {{"n", "name", "s"}, {"as", "asShader"}, {"at", "asTexture"}, {"au", "asUtility"}, {"al", "asLight"}}},
    {"defaultNavigation",
     DefaultNavigation,
     {},
     {{"ce", "connectToExisting"}, {"s", "source", "s"}, {"d", "destination", "s"}}},
};

}  // namespace
}  // namespace host::mel
