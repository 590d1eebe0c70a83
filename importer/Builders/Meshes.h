#pragma once

#include <YRT/Geometry/Mesh.h>
#include <YRT/Geometry/PolygonMesh.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// Its uv sets become map1, map2 and so on, whatever the file calls them; its last colour set is the current
/// one.
MStatus CreateMesh(ImportContext& context, XMesh& mesh);
/// Its sets keep their names. Those without an index set, or with elements of the wrong size, are passed
/// over.
MStatus CreatePolygonMesh(ImportContext& context, XPolygonMesh& mesh);

}  // namespace YRT::Importer
