// Walking and changing the DAG.

#include <algorithm>

#include "host/App/Settings.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Placement.h"
#include "host/Nodes/Transform.h"

namespace host::mel {
namespace {

std::vector<DagPath> ChildPaths(const DagPath& path) {
    std::vector<DagPath> children;
    for (Node* child : path.node->Children()) children.push_back(path.Child(*child));
    return children;
}

/// Each node before those below it, from the last child to the first.
std::vector<DagPath> DescendantPaths(const DagPath& root) {
    std::vector<DagPath> found;
    for (std::vector<DagPath> pending = ChildPaths(root); !pending.empty();) {
        found.push_back(pending.back());
        pending.pop_back();
        for (const DagPath& child : ChildPaths(found.back())) pending.push_back(child);
    }
    return found;
}

std::vector<DagPath> RelativesOf(const DagPath& path, const Call& call) {
    if (!path.node->IsDag()) return {};
    if (call.Has("parent")) return {path.Parent()};
    std::vector<DagPath> relatives;
    if (call.Has("allParents")) {
        for (Node* parent : path.node->Parents()) relatives.push_back({parent});
    } else if (call.Has("allDescendents")) {
        relatives = DescendantPaths(path);
        std::reverse(relatives.begin(), relatives.end());
    } else {
        relatives = ChildPaths(path);
    }
    return relatives;
}

Value ListRelatives(const Call& call) {
    const TypeFilter filter(call);
    std::vector<std::string> names;
    for (const DagPath& path : TargetsOf(call)) {
        for (const DagPath& relative : RelativesOf(path, call)) {
            const Node& node = *relative.node;
            if (&node == &World() || !filter.Accepts(node)) continue;
            if (call.Has("shapes") && !node.HasFn(MFn::kShape)) continue;
            names.push_back(call.Has("fullPath") ? relative.FullName()
                            : call.Has("path")   ? relative.PartialName()
                                                 : node.Name());
        }
    }
    return names;
}

Value ParentCommand(const Call& call) {
    std::vector<DagPath> children = TargetsOf(call);
    DagPath parent{&World()};
    if (!call.Has("world")) {
        if (children.size() < 2) throw Error("Expected the children and then their new parent.");
        parent = children.back();
        children.pop_back();
    }
    // Before anything moves, for that renumbers the paths.
    const bool keepsPlace = !call.Has("relative") && !call.Has("addObject");
    std::vector<MMatrix> places;
    for (const DagPath& child : children) {
        if (!child.node->IsDag()) throw Error(child.node->Name() + " is not a DAG node.");
        if (child.node->HasFn(MFn::kShape) && !call.Has("shape"))
            throw Error("A shape needs the flag -shape.");
        places.push_back(keepsPlace ? WorldMatrix(child) : MMatrix());
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i].node;
        AddChild(*parent.node, child, call.Has("addObject"));
        if (!call.Has("addObject")) FollowParentScale(child);
        if (keepsPlace && child.HasFn(MFn::kTransform)) SetWorldMatrix(parent.Child(child), places[i]);
        names.push_back(parent.Child(child).PartialName());
    }
    return names;
}

/// Moves each selected joint, and each joint below one, to the world matrix in its "bindPose". A joint that
/// was never bound stays as it is.
Value GoToBindPose(const Call&) {
    std::vector<DagPath> pending = PathsOf(ActiveSelection());
    // Parents must move before their children.
    std::vector<std::pair<unsigned, DagPath>> bound;
    std::vector<bool> seen;
    while (!pending.empty()) {
        const DagPath path = pending.back();
        pending.pop_back();
        Node& node = *path.node;
        seen.resize(std::max(seen.size(), node.Serial() + 1));
        if (seen[node.Serial()]) continue;
        seen[node.Serial()] = true;
        if (node.HasFn(MFn::kJoint) && IsSet(node["bindPose"])) bound.emplace_back(path.Length(), path);
        for (const DagPath& child : ChildPaths(path)) pending.push_back(child);
    }
    std::stable_sort(bound.begin(), bound.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, path] : bound) SetWorldMatrix(path, Read<MMatrix>((*path.node)["bindPose"]));
    return {};
}

const CommandFamily kHierarchyCommands{
    {"listRelatives",
     ListRelatives,
     {0, kMany},
     {{"c", "children"},
      {"s", "shapes"},
      {"p", "parent"},
      {"ap", "allParents"},
      {"ad", "allDescendents"},
      {"f", "fullPath"},
      {"pa", "path"},
      kTypeFilterFlag}},
    {"parent",
     ParentCommand,
     {0, kMany},
     {{"w", "world"}, {"r", "relative"}, {"a", "absolute"}, {"add", "addObject"}, {"s", "shape"}}},
    {"gotoBindPose", GoToBindPose},
};

}  // namespace
}  // namespace host::mel
