#pragma once

#include <maya/MFnBase.h>

/// Data: a plug's value as an object.
class MFnData : public MFnBase {
    M_FUNCTION_SET(MFnData, MFn::kData);

    enum Type {
        kInvalid,
        kNumeric,
        kString,
        kMatrix,
        kDoubleArray,
        kIntArray,
        kPointArray,
        kVectorArray,
        kComponentList,
        kMesh,
        kLattice,
        kNurbsCurve,
        kNurbsSurface,
        kAny
    };
};
