#pragma once

#include "exporter/Writers/MeshData.h"

namespace YRTExport {

/// The normals of a mesh and, where they were asked for, a tangent and a binormal with each.
struct TangentFrames {
    MFloatVectorArray normals, tangents, binormals;
    MIntArray indices;  ///< one for each corner
};

/// For the current uv set. Corners share a frame when they have one vertex and all three vectors are equal.
bool ReadTangentFrames(const MFnMesh& mesh, const MeshFaces& faces, TangentFrames& frames);

}  // namespace YRTExport
