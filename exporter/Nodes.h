#pragma once

#include <maya/MObject.h>
#include <maya/MObjectHandle.h>
#include <maya/MStatus.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Naming, listing and indexing Maya's nodes.
namespace YRTExport {

struct NodeHash {
    std::size_t operator()(const MObjectHandle& node) const { return node.hashCode(); }
};
/// Both take an `MObject` as key.
using NodeSet = std::unordered_set<MObjectHandle, NodeHash>;
template <class Value>
using NodeMap = std::unordered_map<MObjectHandle, Value, NodeHash>;

/// Nodes in the order in which they were first added.
class NodeSequence {
public:
    /// False when the node is already there.
    bool Add(const MObject& node);
    bool Contains(const MObject& node) const { return members_.contains(node); }
    void Clear() { *this = {}; }
    /// A copy, without the nodes that have been deleted from the scene since.
    std::vector<MObject> Nodes() const;

private:
    std::vector<MObjectHandle> order_;
    NodeSet members_;
};

std::string NodeName(const MObject& node);
/// The names of a DAG node's first path. For any other node, its name.
std::string FullPath(const MObject& node);
std::string PartialPath(const MObject& node);

/// The nodes of the scene that have the function set, in Maya's order.
std::vector<MObject> SceneNodes(MFn::Type kind = MFn::kInvalid, MStatus* status = nullptr);

/// Whether the node is one of the manipulators and viewport aids that derive from the transform.
bool IsViewportTransform(const MObject& node);

}  // namespace YRTExport
