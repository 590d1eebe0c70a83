#include <YRT/Geometry/MeshVertexColours.h>

#include "importer/Builders/Builder.h"
#include "importer/Builders/MeshBuilder.h"
#include "importer/Builders/Meshes.h"

namespace YRT::Importer {
namespace {

/// What `indexOf(face, faceNumber, corner)` gives for each corner of the mesh.
template <class IndexOf>
std::vector<std::uint32_t> GatherCorners(const XMesh& mesh, IndexOf indexOf) {
    std::vector<std::uint32_t> indices;
    std::size_t number = 0;
    for (const XMeshFace face : mesh.GetFaces()) {
        for (std::uint32_t corner = 0; corner < face.GetNumVertices(); ++corner)
            indices.push_back(indexOf(face, number, corner));
        ++number;
    }
    return indices;
}

std::vector<std::uint32_t> GatherCorners(const XMesh& mesh,
                                         std::uint32_t (XMeshFace::*indexOf)(std::size_t) const) {
    return GatherCorners(mesh, [&](const XMeshFace& face, std::size_t, std::size_t corner) {
        return (face.*indexOf)(corner);
    });
}

std::uint32_t IndexOrUnmapped(std::span<const std::uint32_t> indices, std::size_t position) {
    return position < indices.size() ? indices[position] : kUnmappedCorner;
}

std::vector<std::uint32_t> FaceSizesOf(const XMesh& mesh) {
    std::vector<std::uint32_t> sizes;
    sizes.reserve(mesh.GetNumFaces());
    for (const XMeshFace face : mesh.GetFaces()) sizes.push_back(face.GetNumVertices());
    return sizes;
}

MStatus AddNumberedUvSet(MeshBuilder& builder, const XMesh& mesh, std::uint32_t set) {
    const std::vector<std::uint32_t> indices =
        GatherCorners(mesh, [&](const XMeshFace& face, std::size_t, std::size_t corner) {
            return IndexOrUnmapped(face.GetUvIndices(corner), set);
        });
    if (set == 0) return builder.SetUvs(mesh.GetUvCoords(set), indices, nullptr);

    MString name = ("map" + std::to_string(set + 1)).c_str();
    IMPORT_CHECK(builder.GetMesh().createUVSet(name));
    return builder.SetUvs(mesh.GetUvCoords(set), indices, &name);
}

MStatus AddCurrentColourSet(MeshBuilder& builder, const XMesh& mesh, const XMeshVertexColours& colours,
                            std::uint32_t set) {
    MString name = colours.GetColourSetName(set);
    IMPORT_CHECK(builder.GetMesh().createColorSet(name));
    IMPORT_CHECK(builder.GetMesh().setCurrentColorSetName(name));

    const std::vector<std::uint32_t> indices =
        GatherCorners(mesh, [&](const XMeshFace&, std::size_t face, std::size_t corner) {
            return IndexOrUnmapped(colours.GetFaceColourIndices(set, face), corner);
        });
    builder.SetColours(colours.GetColours(set), name);
    builder.AssignColours(colours.GetColours(set).size(), indices, name);
    return MS::kSuccess;
}

}  // namespace

MStatus CreateMesh(ImportContext&, XMesh& mesh) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(mesh, parent));
    MeshBuilder builder(mesh);
    IMPORT_TRY(builder.Create(parent, FaceSizesOf(mesh), GatherCorners(mesh, &XMeshFace::GetPointIndex)));
    IMPORT_TRY(NameAfter(mesh, builder.GetMesh()));

    IMPORT_TRY(builder.SetNormals(mesh.GetNormals(), GatherCorners(mesh, &XMeshFace::GetNormalIndex)));
    for (std::uint32_t set = 0; set < mesh.GetNumUvSets(); ++set)
        IMPORT_TRY(AddNumberedUvSet(builder, mesh, set));
    if (const XMeshVertexColours* const colours = mesh.GetVertexColours()) {
        for (std::uint32_t set = 0; set < colours->GetNumColourSets(); ++set)
            IMPORT_TRY(AddCurrentColourSet(builder, mesh, *colours, set));
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
