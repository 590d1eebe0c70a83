#pragma once

class MObject;

// The lines with which the chunk of every shape with points begins.
namespace YRTExport {

class XFStream;

/// The count and the points, in object space and under the export scale.
bool WritePoints(XFStream& stream, const MObject& shape);

/// The count and the ids of the collected deformers that act on the shape, the first applied first.
bool WriteDeformerQueue(XFStream& stream, const MObject& shape);

}  // namespace YRTExport
