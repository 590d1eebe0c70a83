#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// A TEXTURE_2D or LAYERED_TEXTURE chunk for each collected file or layered texture. Any other node that
/// feeds a layer is left out with a warning.
bool WriteFileTextures(XFStream& stream);

bool WriteLayeredTexture(XFStream& stream, const MObject& texture);
bool WriteBumpMap(XFStream& stream, const MObject& bump);
bool WriteCubeMap(XFStream& stream, const MObject& cube);
bool WriteSphereMap(XFStream& stream, const MObject& sphere);

}  // namespace YRTExport
