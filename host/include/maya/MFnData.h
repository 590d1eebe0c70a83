#pragma once

#include <maya/MFnBase.h>

/// Data: a plug's value as an object.
class MFnData : public MFnBase {
    M_FUNCTION_SET(MFnData, MFn::kData);

    /// In Maya's order. The array kinds of single floats and of matrices, which only later releases have,
    /// are left out, so that a plug-in cannot come to depend on them.
    enum Type {
        kInvalid,
        kNumeric,
        kPlugin,
        kPluginGeometry,
        kString,
        kMatrix,
        kStringArray,
        kDoubleArray,
        kIntArray,
        kPointArray,
        kVectorArray,
        kComponentList,
        kMesh,
        kLattice,
        kNurbsCurve,
        kNurbsSurface,
        kSphere,
        kDynArrayAttrs,
        kDynSweptGeometry,
        kSubdSurface,
        kNObject,
        kNId,
        kAny,
        kLast
    };
};
