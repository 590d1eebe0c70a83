#include <maya/MStringArray.h>

#include "importer/Builders/Builder.h"
#include "importer/Builders/MeshBuilder.h"
#include "importer/Builders/Meshes.h"

namespace YRT::Importer {
namespace {

MStatus AddNormalSet(MeshBuilder& builder, const XVertexSet& set) {
    const XIndexSet* const indices = set.GetIndexSet();
    XVec3Array normals;
    if (!indices || !set.GetElements(normals)) return MS::kSuccess;
    return builder.SetNormals(normals, indices->GetIndices());
}

/// A new mesh has one uv set, which the file's first takes over.
MStatus RenameDefaultUvSet(MFnMesh& fn, MString& name) {
    MStringArray names;
    IMPORT_TRY(fn.getUVSetNames(names));
    if (names.length() == 0) return MS::kFailure;
    return names[0] == name ? MStatus() : fn.renameUVSet(names[0], name);
}

MStatus AddNamedUvSet(MeshBuilder& builder, const XVertexSet& set, bool isFirst) {
    const XIndexSet* const indices = set.GetIndexSet();
    qvtl::vector<XVec2> uvs;
    if (!indices || !set.GetElements(uvs)) return MS::kSuccess;

    MString name = set.GetName().c_str();
    IMPORT_CHECK(isFirst ? RenameDefaultUvSet(builder.GetMesh(), name) : builder.GetMesh().createUVSet(name));
    return builder.SetUvs(uvs, indices->GetIndices(), &name);
}

/// Elements that are not of four floats give a set without colours.
MStatus AddNamedColourSet(MeshBuilder& builder, const XVertexSet& set) {
    const XIndexSet* const indices = set.GetIndexSet();
    if (!indices) return MS::kSuccess;
    qvtl::vector<XVec4> elements;
    set.GetElements(elements);
    std::vector<XRgba> colours;
    colours.reserve(elements.size());
    for (const XVec4& element : elements) colours.push_back({element.x, element.y, element.z, element.w});

    MString name = set.GetName().c_str();
    IMPORT_CHECK(builder.GetMesh().createColorSet(name));
    IMPORT_CHECK(builder.SetColours(colours, name));
    builder.AssignColours(colours.size(), indices->GetIndices(), name);
    return MS::kSuccess;
}

std::vector<const XVertexSet*> SetsOfUsage(const XPolygonMesh& mesh, XVertexSetUsage usage) {
    std::vector<const XVertexSet*> sets;
    for (std::uint32_t i = 0; i < mesh.GetNumVertexSets(); ++i) {
        if (mesh.GetVertexSetAt(i)->GetUsage() == usage) sets.push_back(mesh.GetVertexSetAt(i));
    }
    return sets;
}

}  // namespace

MStatus CreatePolygonMesh(ImportContext&, XPolygonMesh& mesh) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(mesh, parent));
    MeshBuilder builder(mesh);
    const XIndexSet* const points = mesh.GetPointIndexSet();
    IMPORT_TRY(builder.Create(parent, mesh.GetPolyCounts(), points ? points->GetIndices() : CornerIndices()));

    if (const XVertexSet* const normals = mesh.GetVertexSetByUsage(XVertexSetUsage::kNormal))
        IMPORT_TRY(AddNormalSet(builder, *normals));
    const std::vector<const XVertexSet*> uvSets = SetsOfUsage(mesh, XVertexSetUsage::kTexCoord);
    for (const XVertexSet* set : uvSets) IMPORT_TRY(AddNamedUvSet(builder, *set, set == uvSets.front()));
    for (const XVertexSet* set : SetsOfUsage(mesh, XVertexSetUsage::kColour))
        IMPORT_TRY(AddNamedColourSet(builder, *set));
    return NameAfter(mesh, builder.GetMesh());
}

}  // namespace YRT::Importer
