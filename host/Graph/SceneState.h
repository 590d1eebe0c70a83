#pragma once

#include <algorithm>

#include "host/Graph/NameIndex.h"

// What the files of host/Graph share. Others use Scene.h.
namespace host {

class SceneState {
public:
    /// A nameless node without a parent.
    Node& Add(const NodeType& type);
    /// For a node that has no name, connections, parents or children any more.
    void Remove(Node& node);
    void Clear();

    /// By serial: the world first, and null where one was deleted.
    std::vector<std::shared_ptr<Node>> nodes;
    NameIndex names;
    double time = 0;
    uint64_t timeChanges = 0;
    /// Counts every change.
    uint64_t changes = 0;
    /// Counts the changes that may reach beyond the node that they were made to.
    uint64_t edits = 0;
};

/// The one scene, which has its default nodes from the first call on.
SceneState& State();

/// Makes and breaks one step of the DAG, unchecked.
void LinkChild(Node& parent, Node& child, size_t position);
void UnlinkChild(Node& parent, Node& child);
/// Throws unless a node of the type can go under the parent.
void CheckParent(const Node& parent, const NodeType& childType);

/// Searches from the back, where what was added last and is most likely to go again lies.
template <class T>
void EraseLast(std::vector<T>& items, const T& item) {
    const auto found = std::find(items.rbegin(), items.rend(), item);
    if (found != items.rend()) items.erase(std::next(found).base());
}

}  // namespace host
