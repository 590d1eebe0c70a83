#pragma once

class MObject;

// The deformers with a weight for each point or target.
namespace YRTExport {

class XFStream;

/// These three write a chunk for each collected shape that the deformer acts on.
bool WriteSkinCluster(XFStream& stream, const MObject& node);
bool WriteJointCluster(XFStream& stream, const MObject& node);
bool WriteCluster(XFStream& stream, const MObject& node);

/// Only the first base shape, and the first target of each weight.
bool WriteBlendShape(XFStream& stream, const MObject& node);

}  // namespace YRTExport
