#include "exporter/Animation/Curves.h"

#include "exporter/Check.h"
#include "exporter/Nodes.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

bool IsTimeCurve(const MObject& node) {
    return node.hasFn(MFn::kAnimCurveTimeToAngular) || node.hasFn(MFn::kAnimCurveTimeToDistance) ||
           node.hasFn(MFn::kAnimCurveTimeToTime) || node.hasFn(MFn::kAnimCurveTimeToUnitless);
}

std::optional<CurveKey> ReadCurveKey(const MFnAnimCurve& curve, unsigned index, bool valueIsTime) {
    MStatus status;
    const MTime time = curve.time(index, &status);
    YRT_TRY(status);

    CurveKey key;
    key.time = time.as(MTime::uiUnit());
    if (valueIsTime) {
        MTime value;
        status = curve.evaluate(time, value);
        key.value = value.as(MTime::uiUnit());
    } else {
        key.value = curve.value(index, &status);
    }
    YRT_TRY(status);
    YRT_TRY(curve.getTangent(index, key.inX, key.inY, true));
    YRT_TRY(curve.getTangent(index, key.outX, key.outY, false));
    return key;
}

}  // namespace

std::optional<TimeCurve> ReadTimeCurve(const MPlug& plug, TimeValues timeValues) {
    MObject node = FirstConnectedNode(plug, kSources);
    // A non-linear deformer is keyed on its own attributes, which drive those of its handle.
    if (node.hasFn(MFn::kNonLinear))
        node = FirstConnectedNode(ConnectedPlugs(plug, kSources).front(), kSources);
    if (!IsTimeCurve(node)) return {};

    MStatus status;
    const MFnAnimCurve fn(node, &status);
    YRT_TRY(status);
    TimeCurve curve;
    curve.name = NodeName(node);
    curve.preInfinity = fn.preInfinityType(&status);
    YRT_TRY(status);
    curve.postInfinity = fn.postInfinityType(&status);
    YRT_TRY(status);
    const unsigned count = fn.numKeys(&status);
    YRT_TRY(status);

    const bool valueIsTime = timeValues == TimeValues::kInUiUnit && node.hasFn(MFn::kAnimCurveTimeToTime);
    curve.keys.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const std::optional<CurveKey> key = ReadCurveKey(fn, i, valueIsTime);
        if (!key) return {};
        curve.keys.push_back(*key);
    }
    return curve;
}

const char* InfinityTypeName(MFnAnimCurve::InfinityType type) {
    switch (type) {
        case MFnAnimCurve::kLinear: return "kInfinityLinear";
        case MFnAnimCurve::kCycle: return "kInfinityCycle";
        case MFnAnimCurve::kCycleRelative: return "kInfinityCycleWithOffset";
        case MFnAnimCurve::kOscillate: return "kInfinityOscillate";
        default: return "kInfinityConstant";
    }
}

}  // namespace YRTExport
