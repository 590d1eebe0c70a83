#pragma once

#include "host/Nodes/Mesh/PolyMesh.h"

namespace host {

/// The extent of a primitive along one axis, and into how many faces it is cut there: at least one.
struct Extent {
    double size = 1;
    int divisions = 1;
};

/// Centred on the origin and facing up, with uvs from 0 to 1.
PolyMesh MakePlane(Extent width, Extent height);

/// Centred on the origin, with hard edges and its uvs unfolded into a T.
PolyMesh MakeCube(Extent width, Extent height, Extent depth);

}  // namespace host
