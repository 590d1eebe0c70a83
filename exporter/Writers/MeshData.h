#pragma once

#include <maya/MFnMesh.h>

#include <string>
#include <string_view>
#include <vector>

// What both layouts of a mesh, and its instances, read from Maya and write alike. A corner is a face-vertex;
// corners are counted over the whole mesh, face by face.
namespace YRTExport {

class XFStream;

/// The index of a corner that has no uv, or no colour, in a set.
inline constexpr int kNoCornerIndex = -1;

struct MeshFaces {
    bool Read(const MFnMesh& mesh);

    MIntArray sizes;
    MIntArray vertices;  ///< one for each corner
};

/// A uv set or a colour set.
struct CornerSet {
    MString name;
    MIntArray indices;  ///< one for each corner
};

/// The sets that are not empty.
bool ReadUvSets(const MFnMesh& mesh, const MeshFaces& faces, std::vector<CornerSet>& sets);
/// Empty sets too, with `keepEmpty`.
bool ReadColourSets(const MFnMesh& mesh, const MeshFaces& faces, bool keepEmpty,
                    std::vector<CornerSet>& sets);
bool ReadNormals(const MFnMesh& mesh, MFloatVectorArray& normals, MIntArray& indices);

/// A texture that uses a uv set.
struct UvLink {
    unsigned setIndex;  ///< among all uv sets, the empty ones too
    MString setName;
    MObject texture;
    int textureId;
};
bool ReadUvLinks(const MFnMesh& mesh, std::vector<UvLink>& links);

std::string SpacesToUnderscores(std::string_view text);

// A line for each element, one level deeper than the others.

void WriteDirectionRows(XFStream& stream, const MFloatVectorArray& directions);
void WriteUvRows(XFStream& stream, const MFloatArray& us, const MFloatArray& vs);
void WriteColourRows(XFStream& stream, const MColorArray& colours);

}  // namespace YRTExport
