#pragma once

#include <maya/MStatus.h>

namespace YRT::Importer {

class ImportContext;

/// The step that makes the shaders, with their maps and shading groups. It needs the textures.
MStatus CreateMaterials(ImportContext& context);

}  // namespace YRT::Importer
