#pragma once

#include <YRT/Deformers/FFD.h>
#include <YRT/Deformers/Lattice.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// Makes and records the lattice, its base lattice and its FFD, and binds the geometry that exists by now.
MStatus CreateLattice(ImportContext& context, XLattice& lattice);

/// Binds the geometry of an FFD that was made with its lattice. This reaches the lattices made since.
MStatus CreateFFD(ImportContext& context, XFFD& ffd);

}  // namespace YRT::Importer
