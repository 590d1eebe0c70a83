#include "exporter/Writers/TangentFrames.h"

#include "exporter/Check.h"

namespace YRTExport {
namespace {

/// Adds each frame once for each vertex that has it.
class FrameWelder {
public:
    FrameWelder(TangentFrames& frames, int numVertices)
        : frames_(frames), newestOfVertex_(numVertices, kNoFrame) {}

    int IndexOf(int vertex, const MFloatVector& normal, const MFloatVector& tangent,
                const MFloatVector& binormal) {
        int& newest = newestOfVertex_[vertex];
        for (int i = newest; i != kNoFrame; i = olderOfVertex_[i]) {
            if (frames_.normals[i] == normal && frames_.tangents[i] == tangent &&
                frames_.binormals[i] == binormal)
                return i;
        }
        frames_.normals.append(normal);
        frames_.tangents.append(tangent);
        frames_.binormals.append(binormal);
        olderOfVertex_.push_back(newest);
        return newest = static_cast<int>(olderOfVertex_.size()) - 1;
    }

private:
    static constexpr int kNoFrame = -1;

    TangentFrames& frames_;
    // The frames of one vertex form a chain.
    std::vector<int> newestOfVertex_, olderOfVertex_;
};

}  // namespace

bool ReadTangentFrames(const MFnMesh& mesh, const MeshFaces& faces, TangentFrames& frames) {
    MStatus status;
    FrameWelder welder(frames, mesh.numVertices(&status));
    YRT_TRY(status);
    frames.indices.setLength(faces.vertices.length());
    for (int face = 0, corner = 0, numFaces = static_cast<int>(faces.sizes.length()); face < numFaces;
         ++face) {
        for (const int end = corner + faces.sizes[face]; corner < end; ++corner) {
            const int vertex = faces.vertices[corner];
            MVector normal, tangent, binormal;
            YRT_TRY(mesh.getFaceVertexNormal(face, vertex, normal, MSpace::kObject));
            YRT_TRY(mesh.getFaceVertexTangent(face, vertex, tangent, MSpace::kObject));
            YRT_TRY(mesh.getFaceVertexBinormal(face, vertex, binormal, MSpace::kObject));
            frames.indices[corner] =
                welder.IndexOf(vertex, MFloatVector(normal), MFloatVector(tangent), MFloatVector(binormal));
        }
    }
    return true;
}

}  // namespace YRTExport
