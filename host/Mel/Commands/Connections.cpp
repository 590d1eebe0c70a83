#include "host/Graph/Connections.h"
#include "host/App/Console.h"

#include "host/Mel/Scene.h"

namespace host::mel {
namespace {

Value ConnectAttributes(const Call& call) {
    const Plug source = PlugNamed(call.Object(0));
    Plug destination = PlugNamed(call.Object(1));
    if (call.Has("nextAvailable")) {
        if (!destination.IsArray()) throw Error("The attribute " + destination.Name() + " is not an array.");
        destination = destination.NextElement();
    }
    const Plug old = Source(destination);
    if (old && old == source) {
        // Not a refusal: the connection that was asked for is there.
        Show(Severity::kWarning,
             "'" + source.Name() + "' is already connected to '" + destination.Name() + "'.");
        return {};
    }
    if (old && call.Has("force")) {
        CheckConnectable(source, destination);
        Disconnect(old, destination);
    }
    Connect(source, destination);
    return {};
}

Value DisconnectAttributes(const Call& call) {
    Disconnect(PlugNamed(call.Object(0)), PlugNamed(call.Object(1)));
    return {};
}

Value AreConnected(const Call& call) {
    return Source(PlugNamed(call.Object(1))) == PlugNamed(call.Object(0));
}

/// Whether the plug is `whole`, or a child or an element somewhere below it.
bool IsPartOf(Plug plug, const Plug& whole) {
    while (plug != whole) {
        if (!plug.IsElement() && !plug.attribute->Parent()) return false;
        plug = plug.IsElement() ? plug.Array() : plug.Parent();
    }
    return true;
}

/// Unless shapes are asked for, their transforms stand in for them.
std::string NameOfFarEnd(const Plug& plug, const Call& call) {
    if (call.Bool("plugs", false)) return plug.Name();
    const bool asTransform = plug.node->HasFn(MFn::kShape) && !call.Bool("shapes", false);
    return UniqueName(asTransform ? *plug.node->Parents().front() : *plug.node);
}

Value ListConnections(const Call& call) {
    const TypeFilter filter(call);
    std::vector<std::string> names;
    const auto list = [&](const Plug& near, const Plug& far) {
        if (!filter.Accepts(*far.node)) return;
        if (call.Bool("connections", false)) names.push_back(near.Name());
        names.push_back(NameOfFarEnd(far, call));
    };
    for (const Value& object : call.Objects()) {
        const std::string name = object.ToString();
        const Plug whole = name.find('.') == std::string::npos ? Plug() : PlugNamed(name);
        for (const auto& [key, link] : Links(whole ? *whole.node : NodeNamed(name))) {
            if (whole && !IsPartOf(link.plug, whole)) continue;
            if (link.source && call.Bool("source", true)) list(link.plug, link.source);
            if (!call.Bool("destination", true)) continue;
            for (const Plug& destination : link.destinations) list(link.plug, destination);
        }
    }
    return names;
}

const CommandFamily kConnectionCommands{
    {"connectAttr", ConnectAttributes, {2, 2}, {{"f", "force"}, {"na", "nextAvailable"}}},
    {"disconnectAttr", DisconnectAttributes, {2, 2}},
    {"isConnected", AreConnected, {2, 2}},
    {"listConnections",
     ListConnections,
     {1, kMany},
     {{"s", "source", "b"},
      {"d", "destination", "b"},
      {"p", "plugs", "b"},
      {"c", "connections", "b"},
      {"sh", "shapes", "b"},
      {"t", "type", "s"}}},
};

}  // namespace
}  // namespace host::mel
