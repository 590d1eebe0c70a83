#pragma once

// Nodes of the types that a file declares. The file chooses the Maya node type; their bodies are not read.

#include <YRT/Core/Proxies.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// The step for the custom nodes that derive from no class. One whose type Maya lacks is left out.
MStatus CreateCustomNodes(ImportContext& context);

/// A locator stands in for a shape whose type Maya lacks. Shows no failure.
MStatus CreateCustomShape(ImportContext& context, PxShapeNode& shape);

}  // namespace YRT::Importer
