#pragma once

#include <maya/MFnAnimCurve.h>

#include <optional>
#include <string>
#include <vector>

// Reading Maya's animation curves. A curve is read whole before any of it is written, so that one that fails
// can be left out of its block and of the count before it.
namespace YRTExport {

struct CurveKey {
    double time = 0;  ///< in the UI unit
    double value = 0;
    float inX = 0, inY = 0, outX = 0, outY = 0;  ///< as Maya gives them, with x in seconds
};

struct TimeCurve {
    std::string name;
    MFnAnimCurve::InfinityType preInfinity = MFnAnimCurve::kConstant;
    MFnAnimCurve::InfinityType postInfinity = MFnAnimCurve::kConstant;
    std::vector<CurveKey> keys;
};

/// The unit for the values of a curve whose output is a time too.
enum class TimeValues { kAsStored, kInUiUnit };

/// The curve that drives the plug, if its input is time. Empty also, after an error is shown, when it cannot
/// be read.
std::optional<TimeCurve> ReadTimeCurve(const MPlug& plug, TimeValues timeValues);

const char* InfinityTypeName(MFnAnimCurve::InfinityType type);

}  // namespace YRTExport
