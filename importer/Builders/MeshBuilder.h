#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/NodeTypes.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MString.h>

#include <span>

namespace YRT::Importer {

/// One index for each corner of a mesh, face after face, as the file has them.
using CornerIndices = std::span<const std::uint32_t>;

/// Stands for a corner that has no value in a set.
inline constexpr std::uint32_t kUnmappedCorner = 0xFFFFFFFF;

/// Hands a mesh of either class to Maya, which trusts the indices that it is given. A corner that names no
/// point fails the mesh. One that names no normal, uv or colour goes without, at the cost of one warning for
/// the set. Every failure is shown.
class MeshBuilder {
public:
    explicit MeshBuilder(XGeometry& geometry) : geometry_(geometry) {}

    /// Makes and records the shape. The rest needs that done.
    MStatus Create(const MObject& parent, std::span<const std::uint32_t> faceSizes, CornerIndices points);
    MFnMesh& GetMesh() { return mesh_; }

    MStatus SetNormals(std::span<const XVec3> normals, CornerIndices indices);
    /// Fills a uv set that exists; null means the current one. Maya maps all corners of a face, or none.
    MStatus SetUvs(std::span<const XVec2> uvs, CornerIndices indices, const MString* set);
    /// These two fill a colour set that exists. They show no failure: the mesh is of use without its colours.
    MStatus SetColours(std::span<const XRgba> colours, const MString& set);
    void AssignColours(std::size_t numColours, CornerIndices indices, const MString& set);

private:
    MStatus SetFaces(std::span<const std::uint32_t> faceSizes, CornerIndices points);
    /// An id for each corner, -1 where the index is unmapped, missing or not below `numValues`.
    MIntArray ToIds(CornerIndices indices, std::size_t numValues, const char* what) const;
    MString Complaint(const std::string& expected, const std::string& found) const;

    XGeometry& geometry_;
    MFnMesh mesh_;
    MIntArray faceSizes_;
    MIntArray cornerPoints_;
};

}  // namespace YRT::Importer
