#pragma once

#include <YRT/Core/NodeClass.h>
#include <YRT/Geometry/IndexLists.h>

namespace YRT {

struct XColourSet {
    std::string name;
    qvtl::vector<XRgba> colours;
    /// For each face of the mesh, the index in `colours` of each corner. Stored unchecked.
    XIndexLists faces;
};

/// The colour sets of one mesh. It is no shape, and stands beside its mesh in the model.
class XMeshVertexColours final : public NodeClass<XMeshVertexColours, XBase, XFn::kMeshVertexColours> {
public:
    using NodeClass::NodeClass;

    XMesh* GetMesh() const;
    /// What is no mesh means none.
    void SetMesh(const XBase* mesh);

    const qvtl::vector<XColourSet>& GetColourSets() const { return sets_; }
    void SetColourSets(qvtl::vector<XColourSet> sets) { sets_ = std::move(sets); }
    void AddColourSet(XColourSet set) { Append(sets_, std::move(set)); }
    std::uint32_t GetNumColourSets() const { return static_cast<std::uint32_t>(sets_.size()); }
    /// Null past the end.
    const char* GetColourSetName(std::size_t set) const {
        return set < sets_.size() ? sets_[set].name.c_str() : nullptr;
    }
    // The caller keeps `set` below the count.
    const qvtl::vector<XRgba>& GetColours(std::size_t set) const { return sets_[set].colours; }
    std::uint32_t GetNumFaces(std::size_t set) const {
        return static_cast<std::uint32_t>(sets_[set].faces.size());
    }
    /// Empty for a face that the set does not reach.
    std::span<const std::uint32_t> GetFaceColourIndices(std::size_t set, std::size_t face) const {
        return face < GetNumFaces(set) ? sets_[set].faces[face] : std::span<const std::uint32_t>{};
    }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    void Copy(const XBase* source) override;
    void PostLoad() override { EnterInMesh(); }
    /// False when the dying node is the mesh.
    bool NodeDeath(XNodeId id) override { return id != mesh_ && XBase::NodeDeath(id); }

private:
    /// Lets the mesh find this node without a search of the model.
    void EnterInMesh();

    XNodeId mesh_ = 0;
    qvtl::vector<XColourSet> sets_;
    XMesh* enteredIn_ = nullptr;
};

}  // namespace YRT
