#pragma once

#include <maya/MFnData.h>

/// Two or three numbers. Asking for another count fails.
class MFnNumericData : public MFnData {
    M_FUNCTION_SET(MFnNumericData, MFn::kNumericData);

    enum Type {
        kInvalid,
        kBoolean,
        kShort,
        k2Short,
        k3Short,
        kInt,
        kLong = kInt,
        k2Int,
        k2Long = k2Int,
        k3Int,
        k3Long = k3Int,
        kFloat,
        k2Float,
        k3Float,
        kDouble,
        k2Double,
        k3Double
    };

    MStatus getData(float& a, float& b, float& c) const;
};
