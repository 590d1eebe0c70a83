#pragma once

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// The number of points along each axis; the bulk data of a lattice. In its points s runs fastest, then t.
struct Divisions {
    unsigned s = 2, t = 2, u = 2;
};

/// Makes an FFD and its two lattices, which are unit cubes around the origin.
Node& CreateFfd(std::string_view name, Divisions divisions, const std::vector<SetMember>& geometry);

/// Both throw when the FFD has lost that shape.
Node& DeformedLatticeOf(Node& ffd);
Node& BaseLatticeOf(Node& ffd);

/// Moves and scales the base lattice to enclose the deformed points.
void FitBaseLattice(Node& ffd);
/// Makes the deformed lattice an even grid in the place of the base lattice.
void ResetLattice(Node& ffd);

}  // namespace host
