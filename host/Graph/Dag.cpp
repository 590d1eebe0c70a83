#include "host/Graph/Dag.h"

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

unsigned ClampPathCount(uint64_t count) {
    return static_cast<unsigned>(std::clamp<uint64_t>(count, 1, std::numeric_limits<int>::max()));
}

/// Brings the number of paths up to date, for these nodes and for what lies below them.
void RecountInstances(std::span<Node* const> tops) {
    for (std::deque<Node*> stale(tops.begin(), tops.end()); !stale.empty(); stale.pop_front()) {
        Node& node = *stale.front();
        node.dag.firstPaths.reset();
        uint64_t sum = 0;
        for (const Node* parent : node.Parents()) sum += parent->InstanceCount();
        const unsigned count = ClampPathCount(sum);
        if (count == node.dag.instances) continue;
        node.dag.instances = count;
        stale.insert(stale.end(), node.Children().begin(), node.Children().end());
    }
}

/// The number of the child's first path through that parent; none when it is not one of its parents.
std::optional<unsigned> FirstPathThrough(const Node& parent, Node& child) {
    constexpr size_t kFewParents = 16;
    unsigned before = 0;
    if (child.Parents().size() <= kFewParents) {
        for (const Node* each : child.Parents()) {
            if (each == &parent) return before;
            before += each->InstanceCount();
        }
        return std::nullopt;
    }
    auto& index = child.dag.firstPaths;
    if (!index) {
        index = std::make_unique<std::unordered_map<const Node*, unsigned>>();
        for (const Node* each : child.Parents()) {
            index->emplace(each, before);
            before += each->InstanceCount();
        }
    }
    const auto found = index->find(&parent);
    return found == index->end() ? std::nullopt : std::optional(found->second);
}

bool HasParent(Node& child, const Node& parent) { return FirstPathThrough(parent, child).has_value(); }

[[noreturn]] void ThrowNoChild(const Node& parent, const Node& child) {
    throw Error(child.Name() + " is no child of " + parent.Name());
}

}  // namespace

DagPath DagPath::Parent() const {
    const std::vector<Node*>& parents = node->Parents();
    if (parents.size() == node->InstanceCount() && instance < parents.size()) return {parents[instance]};
    unsigned rest = instance;
    for (Node* parent : parents) {
        if (rest < parent->InstanceCount()) return {parent, rest};
        rest -= parent->InstanceCount();
    }
    return {};
}

DagPath DagPath::Child(Node& child) const {
    const std::optional<unsigned> first = FirstPathThrough(*node, child);
    if (!first) ThrowNoChild(*node, child);
    return {&child, *first + instance};
}

unsigned DagPath::Length() const {
    unsigned length = 0;
    for (DagPath above = Parent(); above; above = above.Parent()) ++length;
    return length;
}

void CheckParent(const Node& parent, const NodeType& childType) {
    const bool fits = parent.HasFn(MFn::kTransform) || (&parent == &World() && !childType.HasFn(MFn::kShape));
    if (!fits || !childType.HasFn(MFn::kDagNode) || childType.HasFn(MFn::kWorld)) {
        throw Error("A node of type " + childType.Name() + " cannot be a child of " + parent.Name());
    }
}

void LinkChild(Node& parent, Node& child, size_t position) {
    std::vector<Node*>& children = parent.dag.children;
    children.insert(children.begin() + std::min(position, children.size()), &child);
    const unsigned pathsBefore = child.Parents().empty() ? 0 : child.InstanceCount();
    child.dag.parents.push_back(&parent);
    if (child.dag.firstPaths) child.dag.firstPaths->emplace(&parent, pathsBefore);
    if (!child.Name().empty()) State().names.Enter(parent, child);
    const unsigned paths = ClampPathCount(uint64_t{pathsBefore} + parent.InstanceCount());
    if (std::exchange(child.dag.instances, paths) != paths && !child.Children().empty())
        RecountInstances(child.Children());
    child.Touch();
}

void UnlinkChild(Node& parent, Node& child) {
    State().names.Leave(parent, child);
    EraseLast(parent.dag.children, &child);
    EraseLast(child.dag.parents, &parent);
    if (!child.Parents().empty()) RecountInstances(std::array{&child});
    child.Touch();
}

void AddChild(Node& parent, Node& child, bool keepParents, size_t position) {
    CheckParent(parent, child.Type());
    if (&child == &parent || IsAncestor(child, parent)) {
        throw Error("Cannot put " + child.Name() + " under itself or one of its descendants");
    }
    if (keepParents && HasParent(child, parent))
        throw Error(child.Name() + " is already a child of " + parent.Name());
    if (position != kLastChild) CheckIndex(position, parent.Children().size() + 1);
    while (!keepParents && !child.Parents().empty()) UnlinkChild(*child.Parents().back(), child);
    LinkChild(parent, child, position);
}

bool IsAncestor(const Node& ancestor, const Node& node) {
    if (ancestor.Children().empty()) return false;
    std::unordered_set<const Node*> seen;
    for (std::vector<const Node*> open{&node}; !open.empty();) {
        const Node& next = *open.back();
        open.pop_back();
        for (const Node* parent : next.Parents()) {
            if (parent == &ancestor) return true;
            if (seen.insert(parent).second) open.push_back(parent);
        }
    }
    return false;
}

DagPath ShapeOf(const DagPath& path) {
    if (path.node->HasFn(MFn::kShape)) return path;
    Node* shape = nullptr;
    for (Node* child : path.node->Children()) {
        if (!child->HasFn(MFn::kShape) || Read<bool>((*child)["intermediateObject"])) continue;
        if (shape) return {};
        shape = child;
    }
    return shape ? path.Child(*shape) : DagPath{};
}

}  // namespace host
