#pragma once

// The steps that build layers and sets. Members that have no Maya node are left out.

#include "importer/Context.h"

namespace YRT::Importer {

/// Layers are numbered from 1 in name order. One that Maya refuses ends the step with that status.
MStatus CreateDisplayLayers(ImportContext& context);
MStatus CreateRenderLayers(ImportContext& context);

/// A set that Maya refuses is shown, and the step goes on.
MStatus CreateObjectSets(ImportContext& context);

}  // namespace YRT::Importer
