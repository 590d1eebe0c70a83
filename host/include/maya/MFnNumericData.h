#pragma once

#include <maya/MFnData.h>

/// Two or three numbers. Asking for another count fails.
class MFnNumericData : public MFnData {
    M_FUNCTION_SET(MFnNumericData, MFn::kNumericData);

    /// In Maya's order; the "Int" names are aliases of the "Long" ones. The 64-bit integer of later releases
    /// is left out. Attributes of bytes, characters, four doubles or addresses are refused here.
    enum Type {
        kInvalid,
        kBoolean,
        kByte,
        kChar,
        kShort,
        k2Short,
        k3Short,
        kLong,
        kInt = kLong,
        k2Long,
        k2Int = k2Long,
        k3Long,
        k3Int = k3Long,
        kFloat,
        k2Float,
        k3Float,
        kDouble,
        k2Double,
        k3Double,
        k4Double,
        kAddr,
        kLast
    };

    MStatus getData(float& a, float& b, float& c) const;
};
