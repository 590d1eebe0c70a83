#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>

/// An animation curve. Values are in radians, centimetres or seconds.
class MFnAnimCurve : public MFnDependencyNode {
    M_FUNCTION_SET(MFnAnimCurve, MFn::kAnimCurve);

    enum TangentType { kTangentLinear = 2, kTangentFlat, kTangentSmooth, kTangentStep, kTangentClamped = 8 };
    enum InfinityType : int { kConstant = 0, kLinear = 1, kCycle = 3, kCycleRelative = 4, kOscillate = 5 };

    InfinityType preInfinityType(MStatus* status = nullptr) const;
    InfinityType postInfinityType(MStatus* status = nullptr) const;

    unsigned numKeys(MStatus* status = nullptr) const;
    /// In the UI unit. Fails for a curve whose input is not time.
    MTime time(unsigned index, MStatus* status = nullptr) const;
    double value(unsigned index, MStatus* status = nullptr) const;
    /// `x` is in seconds. The tangent has the length 1.
    MStatus getTangent(unsigned index, float& x, float& y, bool inTangent) const;

    /// For a curve from time to time.
    MStatus evaluate(const MTime& time, MTime& value) const;
};
