#pragma once

namespace YRTExport {

class XFStream;

// Each writes the scene's groups of its kind that have a member in the export.

bool WriteDisplayLayers(XFStream& stream);
bool WriteRenderLayers(XFStream& stream);
/// Only the sets that were collected.
bool WriteObjectSets(XFStream& stream);

}  // namespace YRTExport
