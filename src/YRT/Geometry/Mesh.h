#pragma once

#include <YRT/Geometry/Geometry.h>
#include <YRT/Geometry/MeshFaces.h>
#include <YRT/Geometry/SetNameIndex.h>

#include <vector>

namespace YRT {

using XUvArray = qvtl::vector<XVec2>;

/// Faces whose corners index the points, the normals and each uv set.
///
/// The binary form holds at most 65535 faces, uv sets and corners of a face; saving more in it fails.
class XMesh final : public NodeClass<XMesh, XGeometry, XFn::kMesh> {
public:
    using NodeClass::NodeClass;

    const XVec3Array& GetNormals() const { return normals_; }
    void SetNormals(XVec3Array normals) { normals_ = std::move(normals); }

    const XMeshFaces& GetFaces() const { return faces_; }
    void SetFaces(XMeshFaces faces) { faces_ = std::move(faces); }
    void AddFace(const qvtl::vector<XMeshFaceVertex>& corners) { faces_.Add(corners); }
    std::uint32_t GetNumFaces() const { return static_cast<std::uint32_t>(faces_.size()); }

    std::uint32_t GetNumUvSets() const { return static_cast<std::uint32_t>(uvSets_.size()); }
    void AddUvSet(std::string name, XUvArray uvs);
    bool HasUvSet(std::string_view name) const override;
    bool HasUvSets() const override { return !uvSets_.empty(); }
    // The caller keeps `uvSet` below the count.
    const std::string& GetUvSetName(std::size_t uvSet) const { return uvSetNames_[uvSet]; }
    void SetUvSetName(std::size_t uvSet, std::string name);
    const XUvArray& GetUvCoords(std::size_t uvSet) const { return uvSets_[uvSet]; }
    void SetUvCoords(std::size_t uvSet, XUvArray uvs) { uvSets_[uvSet] = std::move(uvs); }

    /// The first by name of the nodes that colour this mesh, or null.
    XMeshVertexColours* GetVertexColours() const;

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    /// Also clones the source's vertex colours, for this mesh.
    void Copy(const XBase* source) override;

private:
    friend class XMeshVertexColours;

    bool ReadUvSet(TextReader& in);
    bool DoUvSets(XFileIO& io);
    bool DoFaces(XFileIO& io);

    XMeshFaces faces_;
    qvtl::vector<XUvArray> uvSets_;
    XNameArray uvSetNames_;  // as many as there are sets
    SetNameIndex uvSetIndex_;
    XVec3Array normals_;
    std::vector<XMeshVertexColours*> colourNodes_;  // they enter and remove themselves
};

}  // namespace YRT
