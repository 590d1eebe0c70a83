#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

/// Any deformer.
class MFnGeometryFilter : public MFnDependencyNode {
    M_FUNCTION_SET(MFnGeometryFilter, MFn::kGeometryFilt);

    /// The shapes that it deforms, however many deformers follow it.
    MStatus getOutputGeometry(MObjectArray& shapes) const;
    /// The set of the points that it deforms.
    MObject deformerSet(MStatus* status = nullptr) const;
};
