#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>

class MAnimCurveChange;
class MDGModifier;

/// An animation curve. Values are in radians, centimetres or seconds.
class MFnAnimCurve : public MFnDependencyNode {
    M_FUNCTION_SET(MFnAnimCurve, MFn::kAnimCurve);

    /// The input (Time or Unitless), then the output (Angle, Length, Time or Unitless).
    enum AnimCurveType {
        kAnimCurveTA,
        kAnimCurveTL,
        kAnimCurveTT,
        kAnimCurveTU,
        kAnimCurveUA,
        kAnimCurveUL,
        kAnimCurveUT,
        kAnimCurveUU,
        kAnimCurveUnknown
    };
    enum TangentType {
        kTangentGlobal,
        kTangentFixed,
        kTangentLinear,
        kTangentFlat,
        kTangentSmooth,
        kTangentStep,
        kTangentClamped = 8
    };
    enum InfinityType : int { kConstant = 0, kLinear = 1, kCycle = 3, kCycleRelative = 4, kOscillate = 5 };

    /// Makes a time-driven curve for the plug and connects it at once; a modifier is not supported.
    MObject create(const MPlug& plug, MDGModifier* modifier = nullptr, MStatus* status = nullptr);

    AnimCurveType animCurveType(MStatus* status = nullptr) const;
    bool isTimeInput(MStatus* status = nullptr) const;
    InfinityType preInfinityType(MStatus* status = nullptr) const;
    InfinityType postInfinityType(MStatus* status = nullptr) const;
    MStatus setPreInfinityType(InfinityType type);
    MStatus setPostInfinityType(InfinityType type);

    unsigned numKeys(MStatus* status = nullptr) const;
    /// In the UI unit. Fails for a curve whose input is not time.
    MTime time(unsigned index, MStatus* status = nullptr) const;
    double unitlessInput(unsigned index, MStatus* status = nullptr) const;
    double value(unsigned index, MStatus* status = nullptr) const;
    TangentType inTangentType(unsigned index, MStatus* status = nullptr) const;
    TangentType outTangentType(unsigned index, MStatus* status = nullptr) const;
    /// `x` is in seconds. A tangent that was not set by hand has the length 1.
    MStatus getTangent(unsigned index, float& x, float& y, bool inTangent) const;
    /// Fixes a tangent, given in UI units or else in those of `getTangent`. `x` must be positive.
    MStatus setTangent(unsigned index, float x, float y, bool inTangent, MAnimCurveChange* change = nullptr,
                       bool convertUnits = true);

    /// Replaces a key at the same time, and gives the key's index.
    unsigned addKey(MTime time, double value, TangentType in = kTangentGlobal,
                    TangentType out = kTangentGlobal, MAnimCurveChange* change = nullptr,
                    MStatus* status = nullptr);

    double evaluate(const MTime& time, MStatus* status = nullptr) const;
    /// For a curve from time to time.
    MStatus evaluate(const MTime& time, MTime& value) const;
};
