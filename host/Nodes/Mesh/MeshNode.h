#pragma once

#include "host/Graph/Dag.h"
#include "host/Nodes/Mesh/PolyMesh.h"

namespace host {

/// What flows through "inMesh" and "outMesh".
using MeshData = DataOf<PolyMesh, MFn::kMeshData>;

/// The mesh of a mesh node, with the offsets of its "pnts" at the current time. Of its history only a
/// primitive node at the start of it is evaluated, and only when that node has changed; a deformer moves
/// nothing.
const PolyMesh& MeshOf(Node& shape);
/// The same, for one change of anything but its points.
PolyMesh& EditMesh(Node& shape);
void SetMesh(Node& shape, PolyMesh mesh);
void MoveVertex(Node& shape, int vertex, const MFloatVector& position);
/// Gives the name that the set got, which has a number added if it was taken.
std::string AddUvSet(Node& shape, std::string_view name);
std::string AddColorSet(Node& shape, std::string_view name);

/// The position of the named set, or for an empty name that of the current one. Throws when there is none.
size_t UvSetIndex(const PolyMesh& mesh, std::string_view name);
size_t ColorSetIndex(const PolyMesh& mesh, std::string_view name);

/// The path to the mesh at or directly below a path. Throws when there is none.
DagPath MeshPathOf(const DagPath& path);

}  // namespace host
