#pragma once

#include <YRT/Core/Arrays.h>

#include <span>
#include <string>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;
class XPolygonMesh;

/// One index for each corner of a polygon mesh, polygon after polygon. Indices are stored unchecked, and
/// a set from a binary file may hold fewer than the mesh has corners.
class XIndexSet {
public:
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    XPolygonMesh* GetMesh() const { return mesh_; }

    const XIndexArray& GetIndices() const { return indices_; }
    void SetIndices(XIndexArray indices) { indices_ = std::move(indices); }
    std::uint32_t GetNumIndices() const { return static_cast<std::uint32_t>(indices_.size()); }
    /// 0 past the end.
    std::uint32_t GetIndex(std::size_t corner) const { return ElementOr(indices_, corner); }

private:
    friend class XPolygonMesh;

    explicit XIndexSet(XPolygonMesh* mesh) : mesh_(mesh) {}

    bool Read(TextReader& in);
    void Write(TextWriter& out) const;
    bool DoData(XFileIO& io);

    std::string name_;
    XIndexArray indices_;
    XPolygonMesh* mesh_;
};

/// What the elements of a vertex set hold.
enum class XVertexSetUsage : std::uint32_t {
    kNone,
    kVertex,
    kFogCoord,
    kTexCoord,
    kColour,
    kNormal,
    kBiNormal,
    kTangent,
    kTBN,
};

/// Elements of a few floats each, which the corners of a polygon mesh reach through a named index set.
class XVertexSet {
public:
    const std::string& GetName() const { return name_; }
    void SetName(std::string name);
    XPolygonMesh* GetMesh() const { return mesh_; }
    XVertexSetUsage GetUsage() const { return usage_; }
    void SetUsage(XVertexSetUsage usage) { usage_ = usage; }

    const std::string& GetIndexSetName() const { return indexSetName_; }
    void SetIndexSetName(std::string name) { indexSetName_ = std::move(name); }
    /// Null when the mesh has no index set of that name.
    XIndexSet* GetIndexSet() const;

    std::uint32_t GetNumElements() const { return numElements_; }
    /// In floats.
    std::uint32_t GetElementSize() const { return elementSize_; }
    /// Element after element; never fewer than the count times the size.
    std::span<const float> GetFloats() const { return {floats_.data(), floats_.size()}; }
    std::span<float> GetFloats() { return {floats_.data(), floats_.size()}; }
    /// Each is false, and leaves the list alone, unless the element size is that of its vectors.
    bool GetElements(qvtl::vector<XVec2>& elements) const;
    bool GetElements(XVec3Array& elements) const;
    bool GetElements(qvtl::vector<XVec4>& elements) const;

private:
    friend class XPolygonMesh;

    explicit XVertexSet(XPolygonMesh* mesh) : mesh_(mesh) {}

    std::uint64_t CountFloats() const { return std::uint64_t{numElements_} * elementSize_; }
    bool Read(TextReader& in);
    void Write(TextWriter& out) const;
    bool DoData(XFileIO& io);

    std::string name_;
    std::string indexSetName_;
    XFloatArray floats_;
    XVertexSetUsage usage_ = XVertexSetUsage::kNone;
    std::uint32_t elementSize_ = 0;
    std::uint32_t numElements_ = 0;
    XPolygonMesh* mesh_;
};

}  // namespace YRT
