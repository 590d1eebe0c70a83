#pragma once

#include <maya/MFnDependencyNode.h>

/// The settings that all the handles of one solver share.
class MFnIkSolver : public MFnDependencyNode {
    M_FUNCTION_SET(MFnIkSolver, MFn::kIkSolver);

    unsigned int maxIterations(MStatus* status = nullptr) const;
    double tolerance(MStatus* status = nullptr) const;
};
