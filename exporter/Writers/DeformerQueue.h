#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// The count and the ids of the collected deformers that act on the shape, the first applied first.
bool WriteDeformerQueue(XFStream& stream, const MObject& shape);

}  // namespace YRTExport
