#pragma once

#include "importer/Context.h"

namespace YRT::Importer {

/// The step that builds the constraints and what is below them. Their targets, which may be shapes, must
/// exist by then.
MStatus CreateConstraints(ImportContext& context);

}  // namespace YRT::Importer
