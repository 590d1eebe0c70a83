#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

namespace YRT::Importer {

/// One whole import: loads a file of either form and rebuilds its scene in Maya, family by family.
///
/// A node that cannot be built costs a warning. A step that fails ends the import, and its status is shown
/// and returned; what has been built stays.
MStatus ImportFile(const MString& path);

}  // namespace YRT::Importer
