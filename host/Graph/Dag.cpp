#include "host/Graph/Dag.h"

#include <deque>
#include <limits>
#include <unordered_set>

#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

/// Brings the number of paths up to date, for a node and for what lies below it.
void RecountInstances(Node& top) {
    for (std::deque<Node*> stale{&top}; !stale.empty(); stale.pop_front()) {
        Node& node = *stale.front();
        uint64_t sum = 0;
        for (const Node* parent : node.Parents()) sum += parent->InstanceCount();
        const auto count =
            static_cast<unsigned>(std::clamp<uint64_t>(sum, 1, std::numeric_limits<int>::max()));
        if (count == node.dag.instances) continue;
        node.dag.instances = count;
        stale.insert(stale.end(), node.Children().begin(), node.Children().end());
    }
}

bool HasParent(const Node& child, const Node& parent) {
    return std::find(child.Parents().begin(), child.Parents().end(), &parent) != child.Parents().end();
}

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
    unsigned before = 0;
    for (const Node* parent : child.Parents()) {
        if (parent == node) return {&child, before + instance};
        before += parent->InstanceCount();
    }
    ThrowNoChild(*node, child);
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
    child.dag.parents.push_back(&parent);
    if (!child.Name().empty()) State().names.Enter(parent, child);
    if (child.Parents().size() != 1 || child.InstanceCount() != parent.InstanceCount())
        RecountInstances(child);
    child.Touch();
}

void UnlinkChild(Node& parent, Node& child) {
    State().names.Leave(parent, child);
    EraseLast(parent.dag.children, &child);
    EraseLast(child.dag.parents, &parent);
    if (!child.Parents().empty()) RecountInstances(child);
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

void RemoveChild(Node& parent, Node& child) {
    if (!HasParent(child, parent)) ThrowNoChild(parent, child);
    child.Parents().size() == 1 ? DeleteNode(child) : UnlinkChild(parent, child);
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
