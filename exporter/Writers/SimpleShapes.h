#pragma once

class MObject;

// Shapes that are a few numbers. Their lengths are under the export scale, and their angles in radians.
namespace YRTExport {

class XFStream;

/// An orthographic camera is left out: the format has none.
bool WriteCamera(XFStream& stream, const MObject& node);

bool WriteVolumeBox(XFStream& stream, const MObject& node);
bool WriteVolumeCone(XFStream& stream, const MObject& node);
bool WriteVolumeSphere(XFStream& stream, const MObject& node);

}  // namespace YRTExport
