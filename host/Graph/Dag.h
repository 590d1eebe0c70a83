#pragma once

#include "host/Graph/Node.h"

namespace host {

double CurrentTime();

/// One way from the world down to a node. The paths to a node are numbered through its parents in order,
/// so a path is as cheap as a pointer however deep it goes. A node outside the DAG has the one "path" 0.
struct DagPath {
    Node* node = nullptr;
    unsigned instance = 0;

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const DagPath&) const = default;

    /// Null for the world.
    DagPath Parent() const;
    /// Throws when the node is no child of this one.
    DagPath Child(Node& child) const;
    /// The number of nodes below the world.
    unsigned Length() const;

    /// "|group|cube"; empty for the world.
    std::string FullName() const;
    /// The shortest end of the path that names nothing else. Outside the DAG, the node's name.
    std::string PartialName() const;
};

inline constexpr size_t kLastChild = static_cast<size_t>(-1);

/// Moves the child under the parent, or with `keepParents` makes it one more instance. It is renamed if a
/// new sibling has its name. Throws for a cycle, a parent that is no transform, and a shape under the world.
void AddChild(Node& parent, Node& child, bool keepParents = false, size_t position = kLastChild);
bool IsAncestor(const Node& ancestor, const Node& node);
/// The path itself for a shape, else that of the only shape below that is not intermediate; else null.
DagPath ShapeOf(const DagPath& path);

MMatrix LocalMatrix(Node& node, double time = CurrentTime());
MMatrix WorldMatrix(const DagPath& path, double time = CurrentTime());
/// What the local matrix is multiplied by: the identity when the node does not inherit its transform.
MMatrix ParentMatrix(const DagPath& path, double time = CurrentTime());
/// The box around the shapes at and below a node, in the space of its parent; all zero when there are none.
MBoundingBox Bounds(Node& node);

}  // namespace host
