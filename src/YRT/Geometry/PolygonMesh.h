#pragma once

#include <YRT/Geometry/Geometry.h>
#include <YRT/Geometry/PolygonSets.h>
#include <YRT/Geometry/SetNameIndex.h>

#include <memory>
#include <vector>

namespace YRT {

/// Polygons as a list of corner counts, with any number of named sets of indices and of vertex data.
/// A set stays at its address while the mesh holds it. Of sets that share a name, lookups find the first.
class XPolygonMesh final : public NodeClass<XPolygonMesh, XGeometry, XFn::kPolygonMesh> {
public:
    using NodeClass::NodeClass;

    /// Drops the points, the polygons and every set.
    void Clear();

    /// The number of corners of each polygon.
    const XIndexArray& GetPolyCounts() const { return polyCounts_; }
    void GetPolyCounts(XIndexArray& counts) const { counts = polyCounts_; }
    /// Refuses counts whose sum no signed 32-bit number holds.
    bool SetPolyCounts(XIndexArray counts);
    std::uint32_t GetNumFaceVertices() const { return numFaceVertices_; }

    /// The set of that name, made with a 0 for each corner if there is none.
    XIndexSet* CreateIndexSet(std::string_view name);
    XIndexSet* GetIndexSet(std::string_view name) const;
    std::uint32_t GetNumIndexSets() const { return static_cast<std::uint32_t>(indexSets_.size()); }
    XIndexSet* GetIndexSetAt(std::size_t index) const;
    /// The set whose indices name the points, or null.
    XIndexSet* GetPointIndexSet() const { return pointIndexSet_; }
    /// Refuses a set of another mesh.
    bool SetPointIndexSet(XIndexSet* set);

    /// Always a new set, filled with zeros.
    XVertexSet* CreateVertexSet(std::string_view name, std::uint32_t numElements, std::uint32_t elementSize,
                                XVertexSetUsage usage);
    XVertexSet* GetVertexSet(std::string_view name) const;
    bool HasVertexSet(std::string_view name) const;
    std::uint32_t GetNumVertexSets() const { return static_cast<std::uint32_t>(vertexSets_.size()); }
    XVertexSet* GetVertexSetAt(std::size_t index) const;
    /// `index` counts only the sets of that usage. Null when there are fewer.
    XVertexSet* GetVertexSetByUsage(XVertexSetUsage usage, std::size_t index = 0) const;

    std::uint32_t GetNumUvSets() const { return CountVertexSets(XVertexSetUsage::kTexCoord); }
    XVertexSet* GetUvSet(std::size_t index) const {
        return GetVertexSetByUsage(XVertexSetUsage::kTexCoord, index);
    }
    std::uint32_t GetNumColourSets() const { return CountVertexSets(XVertexSetUsage::kColour); }
    XVertexSet* GetColourSet(std::size_t index) const {
        return GetVertexSetByUsage(XVertexSetUsage::kColour, index);
    }
    /// Any vertex set will do, whatever its usage.
    bool HasUvSet(std::string_view name) const override { return HasVertexSet(name); }
    bool HasUvSets() const override { return GetNumUvSets() != 0; }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    /// Adds the source's sets to those held; an index set takes the place of one of its name.
    void Copy(const XBase* source) override;

private:
    friend class XVertexSet;

    template <class Set>
    using Sets = std::vector<std::unique_ptr<Set>>;

    template <class Set>
    Set& AddSet(Sets<Set>& sets);
    template <class Set>
    bool ReadSets(TextReader& in, Keyword keyword, Sets<Set>& sets);
    template <class Set>
    bool DoSets(XFileIO& io, Sets<Set>& sets);
    bool ReadPolyCounts(TextReader& in);
    bool DoPolyCounts(XFileIO& io);
    void CopyIndexSets(const XPolygonMesh& source);
    std::uint32_t CountVertexSets(XVertexSetUsage usage) const;

    XIndexArray polyCounts_;
    std::uint32_t numFaceVertices_ = 0;
    Sets<XVertexSet> vertexSets_;
    SetNameIndex vertexSetIndex_;
    Sets<XIndexSet> indexSets_;
    XIndexSet* pointIndexSet_ = nullptr;
};

}  // namespace YRT
