#include "exporter/Writers/MeshData.h"

#include <maya/MItMeshPolygon.h>
#include <maya/MObjectArray.h>

#include <algorithm>

#include "exporter/Check.h"
#include "exporter/SceneNodeTable.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

bool ReadUvIndices(const MFnMesh& mesh, const MeshFaces& faces, CornerSet& set) {
    MIntArray counts, ids;
    YRT_TRY(mesh.getAssignedUVs(counts, ids, &set.name));
    set.indices = MIntArray(faces.vertices.length(), kNoCornerIndex);
    // A face has uvs at all of its corners or at none.
    for (unsigned face = 0, first = 0, next = 0; face < counts.length(); first += faces.sizes[face++]) {
        for (int corner = 0; corner < counts[face]; ++corner) set.indices[first + corner] = ids[next++];
    }
    return true;
}

bool ReadColourIndices(const MFnMesh& mesh, const MeshFaces& faces, CornerSet& set) {
    MStatus status;
    MObject node = mesh.object();
    MItMeshPolygon polygon(node, &status);
    YRT_TRY(status);
    set.indices = MIntArray(faces.vertices.length(), kNoCornerIndex);
    MIntArray ids;
    for (unsigned face = 0, first = 0; face < faces.sizes.length(); first += faces.sizes[face++]) {
        if (polygon.getColorIndices(ids, &set.name)) {
            for (unsigned corner = 0; corner < ids.length(); ++corner)
                set.indices[first + corner] = ids[corner];
        }
        YRT_TRY(polygon.next());
    }
    return true;
}

}  // namespace

bool MeshFaces::Read(const MFnMesh& mesh) { return Check(mesh.getVertices(sizes, vertices)); }

bool ReadUvSets(const MFnMesh& mesh, const MeshFaces& faces, std::vector<CornerSet>& sets) {
    MStringArray names;
    YRT_TRY(mesh.getUVSetNames(names));
    for (unsigned i = 0; i < names.length(); ++i) {
        if (mesh.numUVs(names[i]) == 0) continue;
        sets.push_back({names[i], {}});
        YRT_TRY(ReadUvIndices(mesh, faces, sets.back()));
    }
    return true;
}

bool ReadColourSets(const MFnMesh& mesh, const MeshFaces& faces, bool keepEmpty,
                    std::vector<CornerSet>& sets) {
    MStatus status;
    MStringArray names;
    if (mesh.numColorSets(&status) > 0) status = mesh.getColorSetNames(names);
    YRT_TRY(status);
    for (unsigned i = 0; i < names.length(); ++i) {
        if (!keepEmpty && mesh.numColors(names[i]) == 0) continue;
        sets.push_back({names[i], {}});
        YRT_TRY(ReadColourIndices(mesh, faces, sets.back()));
    }
    return true;
}

bool ReadNormals(const MFnMesh& mesh, MFloatVectorArray& normals, MIntArray& indices) {
    MIntArray counts;
    return Check(mesh.getNormals(normals, MSpace::kObject)) && Check(mesh.getNormalIds(counts, indices));
}

bool ReadUvLinks(const MFnMesh& mesh, std::vector<UvLink>& links) {
    MStringArray names;
    YRT_TRY(mesh.getUVSetNames(names));
    for (unsigned set = 0; set < names.length(); ++set) {
        MObjectArray textures;
        if (!mesh.getAssociatedUVSetTextures(names[set], textures)) continue;
        for (unsigned i = 0; i < textures.length(); ++i)
            links.push_back({set, names[set], textures[i], GetSceneNodeTable()->GetId(textures[i])});
    }
    return true;
}

std::string SpacesToUnderscores(std::string_view text) {
    std::string word(text);
    std::replace(word.begin(), word.end(), ' ', '_');
    return word;
}

void WriteDirectionRows(XFStream& stream, const MFloatVectorArray& directions) {
    for (unsigned i = 0; i < directions.length(); ++i) stream.WriteLine('\t', directions[i].normal());
}

void WriteUvRows(XFStream& stream, const MFloatArray& us, const MFloatArray& vs) {
    for (unsigned i = 0; i < us.length(); ++i) stream.WriteLine('\t', us[i], ' ', vs[i]);
}

void WriteColourRows(XFStream& stream, const MColorArray& colours) {
    for (unsigned i = 0; i < colours.length(); ++i) stream.WriteLine('\t', colours[i]);
}

}  // namespace YRTExport
