#pragma once

#include "importer/Context.h"

namespace YRT::Importer {

/// Puts a shape that has been built under the bones of its further instances, and each instance into the
/// shading groups of its materials. An instance that cannot be placed is shown, the others are still placed,
/// and the answer is then a failure. One that cannot be shaded is only shown.
MStatus InstanceShape(const ImportContext& context, const XShape& shape);

}  // namespace YRT::Importer
