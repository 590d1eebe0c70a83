#pragma once

#include <maya/MStatus.h>

namespace YRT::Importer {

class ImportContext;

/// The step that keys the first cycle, or else the first take, and then gives the scene its frame rate.
/// What cannot be keyed never ends the import.
MStatus ImportAnimation(ImportContext& context);

}  // namespace YRT::Importer
