// Making, finding, selecting and deleting nodes.

#include <unordered_set>

#include "host/Api/Access.h"
#include "host/Api/Shapes.h"
#include "host/App/Settings.h"
#include "host/Mel/Scene.h"

namespace host::mel {
namespace {

Value CreateNodeCommand(const Call& call) {
    Node* parent = call.Has("parent") ? &NodeNamed(call.String("parent")) : nullptr;
    Node& node = CreateNode(call.Object(0), call.String("name"), parent);
    if (!call.Has("skipSelect")) SelectOnly(node);
    return UniqueName(node);
}

Value DeleteCommand(const Call& call) {
    // Handles, because one node may take another of them with it.
    std::vector<MObject> nodes;
    for (const DagPath& path : TargetsOf(call)) nodes.push_back(ToObject(*path.node));
    for (const MObject& node : nodes) {
        if (!node.isNull()) DeleteNode(NodeOf(node));
    }
    return {};
}

Value RenameCommand(const Call& call) {
    Node& node = NodeNamed(call.Object(0));
    Rename(node, call.Object(1));
    return UniqueName(node);
}

Value ObjectExists(const Call& call) {
    const std::string name = call.Object(0);
    return !MatchName(name).empty() || MSelectionList().add(ToMString(name)) == MS::kSuccess;
}

Value NodeTypeCommand(const Call& call) {
    const std::string name = call.Object(0);
    return NodeNamed(name.substr(0, name.find('.'))).Type().Name();
}

std::vector<SetMember> CandidatesToList(const Call& call) {
    if (call.Has("selection")) {
        if (!call.Objects().empty()) throw Error("Give -selection or names, not both.");
        return MembersOf(ActiveSelection());
    }
    std::vector<SetMember> candidates;
    for (const Value& pattern : call.Objects().empty() ? std::vector<Value>{"*"} : call.Objects()) {
        for (const DagPath& path : NodesMatching(pattern.ToString())) candidates.push_back({path});
    }
    return candidates;
}

Value ListNodes(const Call& call) {
    const TypeFilter filter(call);
    std::vector<std::string> names;
    std::unordered_set<const Node*> listed;
    for (const SetMember& candidate : CandidatesToList(call)) {
        const DagPath& path = candidate.path;
        if (!filter.Accepts(*path.node)) continue;
        if (!candidate.component && !listed.insert(path.node).second) continue;
        SpellMember(candidate, names, call.Has("long"));
    }
    return names;
}

/// A set is always selected as itself, as with -noExpand.
Value SelectCommand(const Call& call) {
    if (call.Has("clear")) {
        if (!call.Objects().empty()) throw Error("Give -clear or names, not both.");
        Select({});
    } else {
        Select(NamedObjects(call), call.Has("add")        ? MGlobal::kAddToList
                                   : call.Has("deselect") ? MGlobal::kRemoveFromList
                                   : call.Has("toggle")   ? MGlobal::kXORWithList
                                                          : MGlobal::kReplaceList);
    }
    return {};
}

const CommandFamily kNodeCommands{
    {"createNode",
     CreateNodeCommand,
     {1, 1},
     {{"n", "name", "s"}, {"p", "parent", "s"}, {"ss", "skipSelect"}}},
    {"delete", DeleteCommand, {0, kMany}},
    {"rename", RenameCommand, {2, 2}},
    {"objExists", ObjectExists, {1, 1}},
    {"nodeType", NodeTypeCommand, {1, 1}},
    {"ls", ListNodes, {0, kMany}, {kTypeFilterFlag, {"sl", "selection"}, {"l", "long"}}},
    {"select",
     SelectCommand,
     {0, kMany},
     {{"r", "replace"},
      {"add", "add"},
      {"d", "deselect"},
      {"tgl", "toggle"},
      {"cl", "clear"},
      {"ne", "noExpand"}}},
};

}  // namespace
}  // namespace host::mel
