#pragma once

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <maya/MPlug.h>

/// A view on an array of entries that each hold a position, a colour or a number, and an interpolation.
class MRampAttribute {
public:
    enum MInterpolation { kNone, kLinear, kSmooth, kSpline };

    MRampAttribute() = default;
    /// Fails for a plug that is no ramp.
    MRampAttribute(const MPlug& plug, MStatus* status = nullptr);

    /// In the order of their indices. Each fails for a ramp of the other kind.
    void getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colors,
                    MIntArray& interpolations, MStatus* status = nullptr);
    void getEntries(MIntArray& indices, MFloatArray& positions, MFloatArray& values,
                    MIntArray& interpolations, MStatus* status = nullptr);

private:
    MPlug plug_;
};
