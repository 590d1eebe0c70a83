#pragma once

// The two steps that build shapes. The builder of a shape makes it under the parent that FindShapeParent
// gives; the step then places its further instances and shades each.

#include "importer/Context.h"

namespace YRT::Importer {

/// Every shape that is no lattice.
MStatus CreateShapes(ImportContext& context);
MStatus CreateLattices(ImportContext& context);

}  // namespace YRT::Importer
