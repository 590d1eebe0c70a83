#pragma once

#include <maya/MVector.h>

#include "host/Nodes/Mesh/PolyMesh.h"

namespace host {

/// The extent of a primitive along one axis, and into how many faces it is cut there: at least one.
struct Extent {
    double size = 1;
    int divisions = 1;
};

/// Keeps the count of a cube's corners within an int.
inline constexpr int kMostDivisions = 8192;
/// Of each side of a plane, unless it is told otherwise.
inline constexpr int kPlaneDivisions = 10;

/// Centred on the origin and facing up, with uvs from 0 to 1.
PolyMesh MakePlane(Extent width, Extent height);

/// Centred on the origin, with hard edges and its uvs unfolded into a T.
PolyMesh MakeCube(Extent width, Extent height, Extent depth);

/// Turns a primitive built facing up so that it faces along `axis`. A zero axis turns nothing.
void TurnUpTo(PolyMesh& mesh, const MVector& axis);

}  // namespace host
