#pragma once

#include <YRT/Core/Base.h>

#include <map>
#include <string>
#include <vector>

namespace YRT {

/// The faces of a shape that use one material.
struct XMaterialGroup {
    XNodeId material = 0;
    XIndexArray faces;
};

/// The uv set of a shape that one texture node uses.
struct XInstanceUvSet {
    XNodeId node = 0;
    std::string uvSet;
};

/// One placement of a shape under a bone, with its materials. It is no node: its bone's chunk holds it,
/// and its id is not stored. XModel::CreateInstance makes them.
class XInstance {
public:
    XInstance(XModel* model, std::uint32_t id, const XShape* shape, const XBone* bone);

    std::uint32_t GetID() const { return id_; }
    const char* GetName() const { return name_.c_str(); }
    void SetName(std::string name) { name_ = std::move(name); }
    XNodeId GetShapeId() const { return shape_; }
    XShape* GetShape() const;
    XGeometry* GetGeometry() const;
    XBone* GetParent() const;

    /// That of group `index`, or the single material where there is no such group.
    XMaterial* GetMaterial(std::size_t index = 0) const;
    XNodeId GetMaterialId(std::size_t index) const {
        return index < groups_.size() ? groups_[index].material : material_;
    }
    /// Sets the first group's material, or else the single one. Null clears only the single one.
    bool SetMaterial(const XBase* material);
    /// Adds groups up to `index` if need be.
    bool SetMaterial(const XBase* material, std::size_t index);

    bool HasMaterialGroups() const { return !groups_.empty(); }
    std::uint32_t GetNumMaterialGroups() const { return static_cast<std::uint32_t>(groups_.size()); }
    /// Appends the faces of a group.
    bool GetFaces(std::size_t index, XIndexArray& faces) const;
    /// Gives a group its faces, sorted, and takes each from every other group once. False for no such group.
    bool SetFaces(std::size_t index, const XIndexArray& faces);
    /// The same as SetMaterial and SetFaces for each new group in turn, in a single pass.
    void AddMaterialGroups(std::vector<XMaterialGroup> groups);

    const std::vector<XInstanceUvSet>& GetUvSets() const { return uvSets_; }
    /// False unless the node is of this model and the shape has a uv set of that name.
    bool SetUvSet(const XBase* node, const std::string& uvSet);

    bool WriteChunk(TextWriter& out) const;
    /// The record holds no uv-set bindings.
    bool DoData(XFileIO& io);
    std::uint32_t GetDataSize() const;

private:
    std::uint32_t id_;
    XNodeId material_ = 0;
    XNodeId shape_;
    XNodeId parent_;
    std::vector<XMaterialGroup> groups_;
    std::vector<XInstanceUvSet> uvSets_;
    std::map<XNodeId, std::size_t> uvSetOfNode_;  // positions in uvSets_
    XModel* model_;
    std::string name_;
};

}  // namespace YRT
