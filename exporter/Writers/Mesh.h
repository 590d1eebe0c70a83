#pragma once

class MObject;

// The two layouts of a mesh. Neither writes an intermediate object, and a mesh without data is reported and
// left out.
namespace YRTExport {

class XFStream;

/// A MESH chunk, and a MESH_VTX_COLOURS chunk after it when the mesh has colour sets.
bool WriteMesh(XFStream& stream, const MObject& node);

/// A POLYGON_MESH chunk.
bool WritePolygonMesh(XFStream& stream, const MObject& node);

}  // namespace YRTExport
