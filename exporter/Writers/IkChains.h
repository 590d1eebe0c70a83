#pragma once

namespace YRTExport {

class XFStream;

/// A chunk for each IK handle of the export. A handle that cannot be read in full costs an error, and gets
/// the library's defaults for the rest.
bool WriteIkChains(XFStream& stream);

}  // namespace YRTExport
