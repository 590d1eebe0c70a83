#include "host/Graph/Connections.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Materials.h"

namespace host::mel {
namespace {

Value ShadingNode(const Call& call) {
    if (call.Has("asShader") + call.Has("asTexture") + call.Has("asUtility") + call.Has("asLight") != 1) {
        throw Error("Expected one of -asShader, -asTexture, -asUtility and -asLight.");
    }
    Node& node = CreateNode(call.Object(0), call.String("name"));
    if (call.Has("asShader")) ListAsShader(node);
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
