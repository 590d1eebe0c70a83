#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFnGeometryFilter.h>

/// A deformer with one weight for each point, such as a cluster.
class MFnWeightGeometryFilter : public MFnGeometryFilter {
    M_FUNCTION_SET(MFnWeightGeometryFilter, MFn::kWeightGeometryFilt);

    /// In the order of the components; the null object means every point.
    MStatus getWeights(const MDagPath& path, const MObject& components, MFloatArray& weights) const;
};
