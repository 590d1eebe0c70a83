#include "host/Nodes/Sets/Sets.h"

#include <algorithm>

#include "host/Api/Shapes.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Deformers/Membership.h"
#include "host/Nodes/Lists.h"

namespace host::mel {
namespace {

Node& SetNamed(const std::string& name) {
    Node& set = NodeNamed(name);
    if (!set.HasFn(MFn::kSet)) throw Error(name + " is not a set.");
    return set;
}

Value QuerySet(const Call& call) {
    if (call.Objects().size() != 1) throw Error("Expected one set to query.");
    Node& set = SetNamed(call.Object(0));
    if (call.Has("text")) return Read<std::string>(set["annotation"]);
    if (call.Has("renderable")) return set.HasFn(MFn::kShadingEngine);
    std::vector<std::string> texts;
    for (const SetMember& member : MembersOf(set)) SpellMember(member, texts);
    return texts;
}

Value MakeSet(const Call& call) {
    const bool renderable = call.Bool("renderable", false);
    const std::vector<SetMember> members =
        call.Has("empty") ? std::vector<SetMember>() : MembersOf(ObjectsOrSelection(call));
    Node& set = CreateSet(renderable ? "shadingEngine" : "objectSet", call.String("name", "set#"), members);
    if (call.Has("text")) Write(set["annotation"], call.String("text"));
    if (!renderable) return set.Name();
    List(set, Listing::kRenderSet);
    if (!call.Bool("noSurfaceShader", false))
        Connect(NodeNamed("lambert1")["outColor"], set["surfaceShader"]);
    return set.Name();
}

Value RunSets(const Call& call) {
    if (call.Has("query")) return QuerySet(call);
    if (call.Has("isMember")) {
        Node& set = SetNamed(call.String("isMember"));
        const std::vector<SetMember> members = MembersOf(ObjectsOrSelection(call));
        return !members.empty() && std::all_of(members.begin(), members.end(),
                                               [&](const SetMember& member) { return IsInSet(set, member); });
    }

    constexpr std::pair<std::string_view, void (*)(Node&, const SetMember&)> kEdits[] = {
        {"addElement", AddToMembers},
        {"include", AddToMembers},
        {"forceElement", ForceIntoSet},
        {"remove", RemoveFromSet}};
    for (const auto& [flag, edit] : kEdits) {
        if (!call.Has(flag)) continue;
        Node& set = SetNamed(call.String(flag));
        for (const SetMember& member : MembersOf(ObjectsOrSelection(call))) edit(set, member);
        return {};
    }
    if (call.Has("edit")) throw Error("Expected a flag that says how to edit the set.");
    return MakeSet(call);
}

const CommandFamily kSetCommands{
    {"sets",
     RunSets,
     {0, kMany},
     {kQueryFlag,
      kEditFlag,
      {"n", "name", "s"},
      {"t", "text", "s", Flag::kQueryable},
      {"em", "empty"},
      {"r", "renderable", "b", Flag::kQueryable},
      {"nss", "noSurfaceShader", "b"},
      {"add", "addElement", "s"},
      {"in", "include", "s"},
      {"fe", "forceElement", "s"},
      {"rm", "remove", "s"},
      {"im", "isMember", "s"}}},
};

}  // namespace
}  // namespace host::mel
