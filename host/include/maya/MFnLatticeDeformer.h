#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

/// A free-form deformation, which takes a base lattice to a deformed one.
class MFnLatticeDeformer : public MFnDependencyNode {
    M_FUNCTION_SET(MFnLatticeDeformer, MFn::kFfd);

    /// Also makes both lattices, each under a transform of its own.
    MObject create(unsigned int s, unsigned int t, unsigned int u, MStatus* status = nullptr);

    MStatus addGeometry(const MObject& object);
    MStatus getAffectedGeometry(MObjectArray& objects) const;

    /// Makes the deformed lattice match the base, which `centerLattice` first fits around the geometry.
    MStatus resetLattice(bool centerLattice = false);
    MObject deformLattice(MStatus* status = nullptr) const;
    MObject baseLattice(MStatus* status = nullptr) const;
};
