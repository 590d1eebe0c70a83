#pragma once

#include <maya/MDagPathArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnGeometryFilter.h>

/// A smooth skin.
class MFnSkinCluster : public MFnGeometryFilter {
    M_FUNCTION_SET(MFnSkinCluster, MFn::kSkinClusterFilter);

    /// Gives their number.
    unsigned int influenceObjects(MDagPathArray& paths, MStatus* status = nullptr) const;
    /// For each component in turn, a weight for each influence; the null object means every point.
    MStatus getWeights(const MDagPath& path, const MObject& components, MDoubleArray& weights,
                       unsigned int& influenceCount) const;
};
