#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <set>
#include <vector>

class MStringArray;

/// An ordered list of nodes, DAG paths with their components, and plugs.
class MSelectionList {
public:
    enum MergeStrategy { kMergeNormal, kXORWithList, kRemoveFromList };

    MStatus add(const MObject& node, bool mergeWithExisting = false);
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj,
                bool mergeWithExisting = false);
    /// A name, a path, "node.attribute" or "shape.vtx[0:3]". Fails when it is unknown or ambiguous.
    MStatus add(const MString& name, bool searchChildNamespacesToo = false);
    /// Adds the items that are not here yet, or takes away those that are, or both. Deleted nodes are not
    /// added.
    MStatus merge(const MSelectionList& other, MergeStrategy strategy = kMergeNormal);
    MStatus clear();

    unsigned int length(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const;
    MStatus getDependNode(unsigned int index, MObject& node) const;
    MStatus getDagPath(unsigned int index, MDagPath& path) const;
    MStatus getDagPath(unsigned int index, MDagPath& path, MObject& component) const;
    MStatus getPlug(unsigned int index, MPlug& plug) const;
    /// The unique name of each item's node or plug.
    MStatus getSelectionStrings(MStringArray& names) const;

private:
    struct Item {
        MObject node;
        MDagPath path;
        MObject component;
        MPlug plug;

        bool operator==(const Item&) const = default;
    };

    bool Holds(const Item& item) const;
    void Add(const Item& item, bool merge);
    const Item& At(unsigned int index) const;

    std::vector<Item> items_;
    std::set<std::pair<const host::Object*, size_t>> positions_;  // Of each node's items.
};
