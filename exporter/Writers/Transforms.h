#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// A chunk for each collected node that derives from the transform.
bool WriteTransforms(XFStream& stream);

/// The lines with which each of those chunks begins: pose, limits, parent, children and instances.
///
/// A joint whose orientation has changed since it was collected has it moved into its rotation first. That
/// change to the scene stays.
bool WriteTransformBody(XFStream& stream, const MObject& node);

/// The head, the body and the tail, for a kind of transform that has no lines of its own.
bool WriteTransformChunk(XFStream& stream, const MObject& node, const char* chunkName);

}  // namespace YRTExport
