#pragma once

#include <maya/MFnDagNode.h>

/// The grid of points that an FFD follows. `MItGeometry` reaches the points.
class MFnLattice : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnLattice, MFn::kLattice);

    /// The number of points along each axis.
    MStatus getDivisions(unsigned int& s, unsigned int& t, unsigned int& u) const;
};
