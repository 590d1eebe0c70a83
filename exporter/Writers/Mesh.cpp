// The older layout of a mesh, in which each face lists the indices of its corners.

#include "exporter/Writers/Mesh.h"

#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Geometry.h"
#include "exporter/Writers/MeshData.h"

namespace YRTExport {
namespace {

bool WriteTexCoords(XFStream& stream, const MFnMesh& mesh, const MString& set) {
    MFloatArray us, vs;
    YRT_TRY(mesh.getUVs(us, vs, &set));
    stream.WriteLine("tex_coords ", YRT::Quoted{SpacesToUnderscores(set.asChar())}, ' ', us.length());
    WriteUvRows(stream, us, vs);
    return true;
}

void WriteFaceBlocks(XFStream& stream, const MeshFaces& faces, const MIntArray& normalIndices,
                     const std::vector<CornerSet>& uvSets) {
    for (unsigned face = 0, corner = 0; face < faces.sizes.length(); ++face) {
        stream.WriteInt("FACE", faces.sizes[face]);
        for (const unsigned end = corner + faces.sizes[face]; corner < end; ++corner) {
            stream.WriteIndent() << '\t' << faces.vertices[corner] << ' ' << normalIndices[corner];
            for (const CornerSet& set : uvSets) stream << ' ' << set.indices[corner];
            stream << '\n';
        }
    }
}

/// Extra attributes that say which texture uses which uv set, where there is a choice.
void WriteMeshUvTextures(XFStream& stream, const MObject& node) {
    const MFnMesh mesh(node);
    std::vector<UvLink> links;
    if (mesh.numUVSets() < 2 || !ReadUvLinks(mesh, links) || links.empty()) return;

    const auto writeVector = [&](const char* head, auto element) {
        stream.WriteLine(head, links.size());
        stream.OpenBlock();
        for (const UvLink& link : links) stream.WriteLine(element(link));
        stream.CloseBlock();
    };
    writeVector("uv_set_ids vector<int> ", [](const UvLink& link) { return link.setIndex; });
    writeVector("uv_set_textures vector<string>  ",
                [](const UvLink& link) { return '"' + NodeName(link.texture) + '"'; });
    writeVector("texture_placement_nodes vector<int>  ", [](const UvLink& link) { return link.textureId; });
}

bool WriteColourSet(XFStream& stream, const MFnMesh& mesh, const MeshFaces& faces, const CornerSet& set) {
    MColorArray colours;
    if (mesh.numColors(set.name) > 0) YRT_TRY(mesh.getColors(colours, &set.name));
    stream.WriteLine("colour_set ", YRT::Quoted{set.name.asChar()}, ' ', colours.length());
    WriteColourRows(stream, colours);
    stream.WriteLine("faces ", faces.sizes.length());
    for (unsigned face = 0, corner = 0; face < faces.sizes.length(); ++face) {
        stream.WriteIndent() << '\t' << faces.sizes[face] << "  ";
        for (const unsigned end = corner + faces.sizes[face]; corner < end; ++corner)
            stream << ' ' << set.indices[corner];
        stream << '\n';
    }
    return true;
}

bool WriteVertexColours(XFStream& stream, const MFnMesh& mesh, const MeshFaces& faces) {
    std::vector<CornerSet> sets;
    YRT_TRY(ReadColourSets(mesh, faces, /*keepEmpty=*/true, sets));
    if (sets.empty()) return true;

    SceneNodeTable& table = *GetSceneNodeTable();
    const ChunkIdentity identity = table.GetOrMakeUpIdentity(PartialPath(mesh.object()) + "Colours");
    YRT_TRY(WriteNodeHeader(stream, MObject::kNullObj, "MESH_VTX_COLOURS", identity));
    stream.WriteInt("mesh_id", table.GetId(mesh.object()));
    stream.WriteLine("num_colour_sets ", sets.size());
    for (const CornerSet& set : sets) YRT_TRY(WriteColourSet(stream, mesh, faces, set));
    return stream.CloseBlock();
}

}  // namespace

bool WriteMesh(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnMesh mesh(node, &status);
    if (!status) {
        ShowError("Failed to attach MFnMesh to mesh shape " + NodeName(node) +
                  ".\n     - Continuing export, but things may be very wrong with the exported file");
        return true;
    }
    if (mesh.isIntermediateObject()) return true;

    MeshFaces faces;
    std::vector<CornerSet> uvSets;
    MFloatVectorArray normals;
    MIntArray normalIndices;
    YRT_TRY(faces.Read(mesh));
    YRT_TRY(ReadUvSets(mesh, faces, uvSets));
    YRT_TRY(ReadNormals(mesh, normals, normalIndices));

    YRT_TRY(WriteGeometryHead(stream, node, "MESH"));
    stream.WriteLine("normal_count ", normals.length());
    stream.WriteLine("num_uv_sets ", uvSets.size());
    stream.WriteLine("face_count ", faces.sizes.length());
    if (normals.length() > 0) stream.WriteLine("normals");
    WriteDirectionRows(stream, normals);
    for (const CornerSet& set : uvSets) YRT_TRY(WriteTexCoords(stream, mesh, set.name));
    WriteFaceBlocks(stream, faces, normalIndices, uvSets);
    YRT_TRY(uvSets.empty() ? WriteNodeFooter(stream, node)
                           : WriteNodeFooterWithExtras(stream, node, WriteMeshUvTextures));

    return !gExportOptions->vtxcolours || WriteVertexColours(stream, mesh, faces);
}

}  // namespace YRTExport
