#pragma once

class MObject;

// The lines with which the chunk of every shape with points begins.
namespace YRTExport {

class XFStream;

/// The count and the points, in object space and under the export scale.
bool WritePoints(XFStream& stream, const MObject& shape);

/// The chunk's head, the points, the deformer queue and, from version 4 on, whether it is intermediate.
bool WriteGeometryHead(XFStream& stream, const MObject& shape, const char* chunkName);

}  // namespace YRTExport
