// Making, finding, selecting and deleting nodes.

#include <fnmatch.h>

#include <unordered_set>

#include "host/Api/Access.h"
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

std::vector<DagPath> NodesMatching(const std::string& pattern) {
    if (pattern.find_first_of("*?") == std::string::npos) return MatchName(pattern, kMany);
    std::vector<DagPath> paths;
    for (Node* node : AllNodes()) {
        if (fnmatch(pattern.c_str(), node->Name().c_str(), 0) == 0) paths.push_back({node});
    }
    return paths;
}

std::vector<DagPath> CandidatesToList(const Call& call) {
    if (call.Has("selection")) {
        if (!call.Objects().empty()) throw Error("Give -selection or names, not both.");
        return PathsOf(ActiveSelection());
    }
    if (call.Objects().empty()) return NodesMatching("*");
    std::vector<DagPath> paths;
    for (const Value& pattern : call.Objects()) {
        for (const DagPath& path : NodesMatching(pattern.ToString())) paths.push_back(path);
    }
    return paths;
}

Value ListNodes(const Call& call) {
    const TypeFilter filter(call);
    std::vector<std::string> names;
    std::unordered_set<const Node*> listed;
    for (const DagPath& path : CandidatesToList(call)) {
        if (!filter.Accepts(*path.node) || !listed.insert(path.node).second) continue;
        names.push_back(call.Has("long") && path.node->IsDag() ? path.FullName() : path.PartialName());
    }
    return names;
}

/// A set is always selected as itself, as with -noExpand.
Value SelectCommand(const Call& call) {
    if (call.Has("clear")) {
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
