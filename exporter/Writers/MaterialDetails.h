#pragma once

class MObject;

// The lines that one kind of material has after its colours and links.
namespace YRTExport {

class XFStream;

bool WriteBlinnDetails(XFStream& stream, const MObject& material);
bool WritePhongDetails(XFStream& stream, const MObject& material);
bool WritePhongEDetails(XFStream& stream, const MObject& material);
bool WriteAnisotropicDetails(XFStream& stream, const MObject& material);
bool WriteShaderLayers(XFStream& stream, const MObject& material);
bool WriteShaderRamps(XFStream& stream, const MObject& material);

}  // namespace YRTExport
