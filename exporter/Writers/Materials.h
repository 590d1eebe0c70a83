#pragma once

namespace YRTExport {

class XFStream;

/// A chunk for each collected material.
bool WriteMaterials(XFStream& stream);

}  // namespace YRTExport
