#pragma once

#include <maya/MFnData.h>

/// Two or three numbers. A getter or setter for another count fails.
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

    MObject create(Type type, MStatus* status = nullptr);

    MStatus getData(int& a, int& b) const;
    MStatus getData(int& a, int& b, int& c) const;
    MStatus getData(float& a, float& b) const;
    MStatus getData(float& a, float& b, float& c) const;
    MStatus getData(double& a, double& b) const;
    MStatus getData(double& a, double& b, double& c) const;
    MStatus setData(double a, double b);
    MStatus setData(double a, double b, double c);
};
