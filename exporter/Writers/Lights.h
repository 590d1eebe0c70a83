#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// The chunk of the light's kind; LIGHT, which readers skip, for an unknown one. Angles and distances are as
/// Maya holds them, without the export scale. An intermediate object is left out.
bool WriteLight(XFStream& stream, const MObject& node);

}  // namespace YRTExport
