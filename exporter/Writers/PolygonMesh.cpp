// The newer layout of a mesh: named sets of values, and named sets of indices into them.

#include <algorithm>

#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Geometry.h"
#include "exporter/Writers/Mesh.h"
#include "exporter/Writers/TangentFrames.h"

namespace YRTExport {
namespace {

/// An index for each corner, under a name that no other index set of the mesh has.
struct IndexSet {
    std::string name;
    const MIntArray* indices;
};

class PolygonMeshWriter {
public:
    PolygonMeshWriter(XFStream& stream, const MFnMesh& mesh) : stream_(stream), mesh_(mesh) {}

    bool Read();
    /// From "point_index_set" on.
    bool Write();

private:
    void AddIndexSet(const std::string& wanted, const MIntArray& indices);
    const std::string& NameOf(const MIntArray& indices) const;
    std::string NameOfUvs(const MString& set) const;

    void WritePolyCounts();
    void WriteIndexSet(const IndexSet& set);
    void WriteVertexSetHead(std::string_view name, unsigned numElements, unsigned elementSize,
                            const char* usage, const MIntArray& indices);
    void WriteDirections(const char* name, const char* usage, const MFloatVectorArray& directions);
    bool WriteUvs(const CornerSet& set);
    bool WriteColours(const CornerSet& set);

    XFStream& stream_;
    const MFnMesh& mesh_;
    MeshFaces faces_;
    bool hasNormals_ = false, hasTangents_ = false;
    TangentFrames frames_;
    std::vector<CornerSet> uvSets_, colourSets_;
    std::vector<IndexSet> indexSets_;
};

bool PolygonMeshWriter::Read() {
    const ExportOptions& options = *gExportOptions;
    YRT_TRY(faces_.Read(mesh_));
    if (options.vtxuvs) YRT_TRY(ReadUvSets(mesh_, faces_, uvSets_));
    if (options.vtxcolours) YRT_TRY(ReadColourSets(mesh_, faces_, /*keepEmpty=*/false, colourSets_));
    hasNormals_ = options.vtxnormals;
    hasTangents_ = hasNormals_ && options.tangents && !uvSets_.empty();
    if (hasTangents_) {
        YRT_TRY(ReadTangentFrames(mesh_, faces_, frames_));
    } else if (hasNormals_) {
        YRT_TRY(ReadNormals(mesh_, frames_.normals, frames_.indices));
    }

    AddIndexSet("points", faces_.vertices);
    if (hasNormals_) AddIndexSet("normals", frames_.indices);
    for (const CornerSet& set : uvSets_) AddIndexSet(set.name.asChar(), set.indices);
    for (const CornerSet& set : colourSets_) AddIndexSet(set.name.asChar(), set.indices);
    return true;
}

bool PolygonMeshWriter::Write() {
    stream_.WriteString("point_index_set", NameOf(faces_.vertices));
    WritePolyCounts();
    stream_.WriteLine("num_index_sets ", indexSets_.size());
    for (const IndexSet& set : indexSets_) WriteIndexSet(set);

    const std::size_t numDirectionSets = hasTangents_ ? 3 : hasNormals_ ? 1 : 0;
    stream_.WriteLine("num_vertex_sets ", numDirectionSets + uvSets_.size() + colourSets_.size());
    if (hasNormals_) WriteDirections("normals", "kNormal", frames_.normals);
    if (hasTangents_) {
        WriteDirections("tangents", "kTangent", frames_.tangents);
        WriteDirections("bitangents", "kBiNormal", frames_.binormals);
    }
    for (const CornerSet& set : uvSets_) YRT_TRY(WriteUvs(set));
    for (const CornerSet& set : colourSets_) YRT_TRY(WriteColours(set));
    return true;
}

void PolygonMeshWriter::AddIndexSet(const std::string& wanted, const MIntArray& indices) {
    std::string name = wanted;
    const auto hasName = [&](const IndexSet& set) { return set.name == name; };
    for (int suffix = 1; std::any_of(indexSets_.begin(), indexSets_.end(), hasName); ++suffix)
        name = wanted + std::to_string(suffix);
    indexSets_.push_back({std::move(name), &indices});
}

const std::string& PolygonMeshWriter::NameOf(const MIntArray& indices) const {
    return std::find_if(indexSets_.begin(), indexSets_.end(),
                        [&](const IndexSet& set) { return set.indices == &indices; })
        ->name;
}

/// An instance names the uv set of a texture with a single word, by which it must be found here.
std::string PolygonMeshWriter::NameOfUvs(const MString& set) const {
    const std::string word = SpacesToUnderscores(set.asChar());
    std::vector<UvLink> links;
    if (word != set.asChar()) ReadUvLinks(mesh_, links);
    const auto namesSet = [&](const UvLink& link) { return link.textureId != 0 && link.setName == set; };
    return std::any_of(links.begin(), links.end(), namesSet) ? word : set.asChar();
}

void PolygonMeshWriter::WritePolyCounts() {
    stream_.WriteLine("POLY_COUNTS ", faces_.sizes.length());
    stream_.OpenBlock();
    for (unsigned face = 0; face < faces_.sizes.length(); ++face) stream_.WriteLine(faces_.sizes[face]);
    stream_.CloseBlock();
}

void PolygonMeshWriter::WriteIndexSet(const IndexSet& set) {
    stream_.WriteLine("INDEX_SET ", YRT::Quoted{set.name});
    stream_.OpenBlock();
    for (unsigned face = 0, corner = 0; face < faces_.sizes.length(); ++face) {
        stream_.WriteIndent();
        for (const unsigned end = corner + faces_.sizes[face]; corner < end; ++corner)
            stream_ << (*set.indices)[corner] << (corner + 1 < end ? ' ' : '\n');
    }
    stream_.CloseBlock();
}

/// Leaves the block open for the elements.
void PolygonMeshWriter::WriteVertexSetHead(std::string_view name, unsigned numElements, unsigned elementSize,
                                           const char* usage, const MIntArray& indices) {
    stream_.WriteLine("VERTEX_SET ", YRT::Quoted{name});
    stream_.OpenBlock();
    stream_.WriteLine("num_elements ", numElements);
    stream_.WriteLine("element_size ", elementSize);
    stream_.WriteLine("usage ", usage);
    stream_.WriteLine("index_set ", YRT::Quoted{NameOf(indices)});
    stream_.WriteLine("elements");
}

void PolygonMeshWriter::WriteDirections(const char* name, const char* usage,
                                        const MFloatVectorArray& directions) {
    WriteVertexSetHead(name, directions.length(), 3, usage, frames_.indices);
    WriteDirectionRows(stream_, directions);
    stream_.CloseBlock();
}

bool PolygonMeshWriter::WriteUvs(const CornerSet& set) {
    MFloatArray us, vs;
    YRT_TRY(mesh_.getUVs(us, vs, &set.name));
    WriteVertexSetHead(NameOfUvs(set.name), us.length(), 2, "kTexCoord", set.indices);
    WriteUvRows(stream_, us, vs);
    return stream_.CloseBlock();
}

bool PolygonMeshWriter::WriteColours(const CornerSet& set) {
    MColorArray colours;
    YRT_TRY(mesh_.getColors(colours, &set.name));
    WriteVertexSetHead(set.name.asChar(), colours.length(), 4, "kColour", set.indices);
    WriteColourRows(stream_, colours);
    return stream_.CloseBlock();
}

}  // namespace

bool WritePolygonMesh(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnMesh mesh(node, &status);
    if (!status) {
        ShowError("Failed to attach MFnMesh to mesh shape " + NodeName(node));
        ShowError("Continuing export, but there may be errors");
        return true;
    }
    if (mesh.isIntermediateObject()) return true;

    PolygonMeshWriter sets(stream, mesh);
    YRT_TRY(sets.Read());
    YRT_TRY(WriteGeometryHead(stream, node, "POLYGON_MESH"));
    return sets.Write() && WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
