#pragma once

#include <maya/MBoundingBox.h>

#include <any>
#include <cstdint>
#include <forward_list>
#include <map>
#include <set>

#include "host/Graph/NodeType.h"
#include "host/Graph/Plug.h"

namespace host {

/// The connections of one plug.
struct Link {
    Plug plug;
    Plug source;
    std::vector<Plug> destinations;  ///< In the order in which they were connected.
};

/// A number set on a driven plug. It stands until the time or the driver changes.
struct Override {
    double driverValue;
    uint64_t driverRevision;
    uint64_t timeChanges;
};

/// What a node's plugs hold beyond their defaults. Only the code in host/Graph touches it.
struct PlugStore {
    std::map<PlugKey, Value> values;
    std::map<PlugKey, Override> overrides;
    std::map<PlugKey, std::vector<int>> elements;
    std::map<PlugKey, Link> links;
    std::set<PlugKey> locked;
    size_t outgoing = 0;
    uint64_t revision = 0;  ///< Counts the changes to this node.
};

/// A node's place in the DAG. Only the code in host/Graph touches it.
struct DagPlace {
    /// The world matrix of the first instance, good while the scene's `edits` stays the same.
    struct CachedMatrix {
        MMatrix matrix;
        double time;
        uint64_t edits;
    };

    /// Good while the scene's `changes` stays the same.
    struct CachedBounds {
        MBoundingBox box;
        uint64_t changes;
    };

    std::vector<Node*> parents;
    std::vector<Node*> children;
    unsigned instances = 1;
    /// For each parent, the number of the first path through it. Made on demand for a node with many.
    std::unique_ptr<std::unordered_map<const Node*, unsigned>> firstPaths;
    std::unique_ptr<CachedMatrix> world;
    std::unique_ptr<CachedBounds> bounds;
};

/// A node of the dependency graph. The scene owns it; an `MObject` keeps its shell after deletion.
class Node final : public Object {
public:
    Node(const NodeType& type, size_t serial);

    MFn::Type ApiType() const override { return alive_ ? type_->Row().fn : MFn::kInvalid; }
    bool HasFn(MFn::Type type) const override { return alive_ && type_->HasFn(type); }

    const NodeType& Type() const { return *type_; }
    const std::string& Name() const { return name_; }
    /// Its position in the order of creation.
    size_t Serial() const { return serial_; }
    bool IsDag() const { return isDag_; }

    const std::vector<Node*>& Parents() const { return dag.parents; }
    const std::vector<Node*>& Children() const { return dag.children; }
    /// The number of paths that lead to it.
    unsigned InstanceCount() const { return dag.instances; }

    /// `FindPlug` for a plug that must be there: `node["translateX"]`.
    Plug operator[](std::string_view path);
    const Attribute* FindAttribute(std::string_view name) const;
    /// Adds a dynamic attribute. Throws when a name is taken or the node is locked.
    void AddAttribute(const std::shared_ptr<Attribute>& attribute);
    void AddAttribute(AttributeRow row) { AddAttribute(std::make_shared<Attribute>(std::move(row))); }
    const AttributeTable& DynamicAttributes() const;

    /// Bulk data that a node type keeps beside the plugs (mesh arrays, keys): one `T` for each node, made
    /// on first use.
    template <class T>
    const T& Bulk() {
        return FindOrMake<T>();
    }
    /// The same, for changing it. Ask anew for each change, so that what depends on it is recomputed.
    template <class T>
    T& EditBulk() {
        Touch();
        return FindOrMake<T>();
    }

    /// Takes over the values and the bulk data of a node of the same type, but none of its connections.
    void CopyContents(const Node& other);

    /// Drops the cached results that may depend on this node.
    void Touch();

    /// A locked node cannot be renamed, deleted or given attributes. It still takes values.
    bool locked = false;
    bool isDefault = false;
    PlugStore plugs;
    DagPlace dag;

private:
    friend class NameIndex;
    friend class SceneState;

    template <class T>
    T& FindOrMake() {
        for (std::any& data : bulk_) {
            if (T* typed = std::any_cast<T>(&data)) return *typed;
        }
        return bulk_.emplace_front().emplace<T>();
    }

    /// Frees all that it holds.
    void Retire();

    const NodeType* type_;
    std::string name_;
    size_t serial_;
    bool isDag_;
    bool alive_ = true;
    std::unique_ptr<AttributeTable> dynamic_;
    std::forward_list<std::any> bulk_;
};

}  // namespace host
