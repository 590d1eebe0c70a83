#pragma once

#include <YRT/Geometry/IndexLists.h>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// A corner of a face: indices into a mesh's points, its normals and each of its uv sets.
struct XMeshFaceVertex {
    std::uint32_t point = 0;
    std::uint32_t normal = 0;
    XIndexArray uvs;
};

/// A view of one face, good while its list lives and is not assigned to. Indices are stored unchecked.
class XMeshFace {
public:
    std::uint32_t GetNumVertices() const { return numCorners_; }
    std::uint32_t GetPointIndex(std::size_t corner) const { return IndicesOf(corner)[kPointSlot]; }
    std::uint32_t GetNormalIndex(std::size_t corner) const { return IndicesOf(corner)[kNormalSlot]; }
    /// 0 for a uv set that the corner has no index for.
    std::uint32_t GetUvIndex(std::size_t corner, std::size_t uvSet) const {
        return ElementOr(GetUvIndices(corner), uvSet);
    }
    std::span<const std::uint32_t> GetUvIndices(std::size_t corner) const {
        return IndicesOf(corner).subspan(kFirstUvSlot);
    }

private:
    friend class XMeshFaces;
    enum : std::size_t { kPointSlot, kNormalSlot, kFirstUvSlot };

    XMeshFace(const XIndexLists& corners, std::uint32_t first, std::uint32_t count)
        : corners_(&corners), firstCorner_(first), numCorners_(count) {}

    std::span<const std::uint32_t> IndicesOf(std::size_t corner) const {
        return (*corners_)[firstCorner_ + corner];
    }

    const XIndexLists* corners_;
    std::uint32_t firstCorner_;
    std::uint32_t numCorners_;
};

/// The faces of a mesh, in three flat arrays however many there are.
class XMeshFaces {
public:
    struct Iterator {
        const XMeshFaces* faces;
        std::size_t index;

        XMeshFace operator*() const { return (*faces)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    XMeshFace operator[](std::size_t face) const {
        const std::uint32_t first = face == 0 ? 0 : ends_[face - 1];
        return {corners_, first, ends_[face] - first};
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void Add(const qvtl::vector<XMeshFaceVertex>& corners);

private:
    friend class XMesh;

    // Reading appends.
    bool ReadFace(TextReader& in, std::size_t numUvSets);
    bool ReadFace(XFileIO& io);
    void WriteFace(TextWriter& out, std::size_t index, std::size_t numUvSets) const;
    bool WriteFace(XFileIO& io, std::size_t index) const;

    /// Gives the corner's uv indices, to be filled.
    std::span<std::uint32_t> AddCorner(std::uint32_t point, std::uint32_t normal, std::size_t numUvs);
    void CloseFace() { Append(ends_, static_cast<std::uint32_t>(corners_.size())); }

    XIndexLists corners_;
    XIndexArray ends_;  // for each face, the position after its last corner
};

/// Moves one of the counts that a mesh's record holds in 16 bits. One that was read has passed CanHold.
bool DoMeshCount(XFileIO& io, std::size_t& count, std::size_t leastBytes, const char* what);

}  // namespace YRT
