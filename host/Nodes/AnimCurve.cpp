#include "host/Nodes/AnimCurve.h"

#include <algorithm>
#include <cmath>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

/// Inputs this close are one: a time differs by rounding when it was reached through another unit.
constexpr double kSameKeyInput = 1e-9;
/// A clamped tangent is flat when a neighbour's value is this close.
constexpr double kClampedWithin = 1e-4;

double SlopeBetween(const Key& from, const Key& to) {
    return from.input == to.input ? 0 : (to.value - from.value) / (to.input - from.input);
}

Value ComputeCurveOutput(const Plug& output, double time) {
    Node& curve = *output.node;
    const Plug input = curve["input"];
    return EvaluateCurve(curve, IsTimeDriven(curve) && !Source(input) ? time : ReadNumber(input, time));
}

NodeTypeRow CurveType(const char* name, MFn::Type fn, AttributeKind input, AttributeKind output) {
    return {.name = name,
            .base = "animCurve",
            .fn = fn,
            .attributes = {attr::Number(input, "input", "i"),
                           attr::Number(output, "output", "o").Output(ComputeCurveOutput)}};
}

const NodeTypes kAnimCurveTypes{
    {.name = "animCurve",
     .fn = MFn::kAnimCurve,
     .abstract = true,
     .attributes = {attr::Enum("preInfinity", "pre"), attr::Enum("postInfinity", "pst")}},
    CurveType("animCurveTA", MFn::kAnimCurveTimeToAngular, AttributeKind::kTime, AttributeKind::kAngle),
    CurveType("animCurveTL", MFn::kAnimCurveTimeToDistance, AttributeKind::kTime, AttributeKind::kDistance),
    CurveType("animCurveTT", MFn::kAnimCurveTimeToTime, AttributeKind::kTime, AttributeKind::kTime),
    CurveType("animCurveTU", MFn::kAnimCurveTimeToUnitless, AttributeKind::kTime, AttributeKind::kDouble),
    CurveType("animCurveUA", MFn::kAnimCurveUnitlessToAngular, AttributeKind::kDouble, AttributeKind::kAngle),
    CurveType("animCurveUL", MFn::kAnimCurveUnitlessToDistance, AttributeKind::kDouble,
              AttributeKind::kDistance),
    CurveType("animCurveUT", MFn::kAnimCurveUnitlessToTime, AttributeKind::kDouble, AttributeKind::kTime),
    CurveType("animCurveUU", MFn::kAnimCurveUnitlessToUnitless, AttributeKind::kDouble,
              AttributeKind::kDouble),
};

}  // namespace

size_t AnimCurve::SetKey(const Key& key) {
    if (!std::isfinite(key.input) || !std::isfinite(key.value)) throw Error("A key needs finite numbers");
    const auto isBefore = [&](const Key& other) { return other.input < key.input - kSameKeyInput; };
    const bool appends = keys_.empty() || isBefore(keys_.back());
    auto place = appends ? keys_.end() : std::partition_point(keys_.begin(), keys_.end(), isBefore);
    if (place != keys_.end() && place->input <= key.input + kSameKeyInput) {
        *place = key;
    } else {
        place = keys_.insert(place, key);
    }
    return static_cast<size_t>(place - keys_.begin());
}

const Key& AnimCurve::At(size_t index) const {
    CheckIndex(index, keys_.size());
    return keys_[index];
}

double AnimCurve::SlopeAt(size_t index, bool in) const {
    const Key& key = At(index);
    const bool first = index == 0;
    const bool last = index + 1 == keys_.size();
    const Key& previous = first ? key : keys_[index - 1];
    const Key& next = last ? key : keys_[index + 1];
    const auto levelWith = [&](const Key& other) {
        return &other != &key && std::abs(other.value - key.value) < kClampedWithin;
    };

    switch (in ? key.in : key.out) {
        case MFnAnimCurve::kTangentLinear:
            return (in && !first) || last ? SlopeBetween(previous, key) : SlopeBetween(key, next);
        case MFnAnimCurve::kTangentClamped:
            return levelWith(previous) || levelWith(next) ? 0 : SlopeBetween(previous, next);
        case MFnAnimCurve::kTangentSmooth: return SlopeBetween(previous, next);
        default: return 0;
    }
}

Tangent AnimCurve::TangentAt(size_t index, bool in) const {
    const double slope = SlopeAt(index, in);
    const double length = std::hypot(1.0, slope);
    return {1 / length, slope / length};
}

double AnimCurve::Interpolate(double input) const {
    const auto to = std::partition_point(keys_.begin(), keys_.end(),
                                         [&](const Key& key) { return key.input <= input + kSameKeyInput; });
    if (to == keys_.begin()) return to->value;
    const Key& from = to[-1];
    const bool onKey = input <= from.input + kSameKeyInput;
    if (to == keys_.end() || onKey || from.out == MFnAnimCurve::kTangentStep) return from.value;

    const auto index = static_cast<size_t>(to - keys_.begin());
    const double span = to->input - from.input;
    const double rise = to->value - from.value;
    const double t = (input - from.input) / span;
    // The straight line, and how far each tangent pulls away from it.
    const double startPull = SlopeAt(index - 1, false) * span - rise;
    const double endPull = rise - SlopeAt(index, true) * span;
    return from.value + rise * t + t * (1 - t) * (startPull * (1 - t) + endPull * t);
}

double AnimCurve::ValueAt(double input, MFnAnimCurve::InfinityType before,
                          MFnAnimCurve::InfinityType after) const {
    if (keys_.empty()) return 0;
    const Key& first = keys_.front();
    const Key& last = keys_.back();
    const bool early = input < first.input - kSameKeyInput;
    if (!early && input <= last.input + kSameKeyInput) return Interpolate(input);

    const Key& end = early ? first : last;
    if (keys_.size() == 1) return end.value;
    const double span = last.input - first.input;
    const double cycles = std::floor((input - first.input) / span);
    const double offset = input - first.input - cycles * span;
    switch (early ? before : after) {
        case MFnAnimCurve::kLinear:
            return end.value + (input - end.input) * SlopeAt(early ? 0 : keys_.size() - 1, early);
        case MFnAnimCurve::kCycle: return Interpolate(first.input + offset);
        case MFnAnimCurve::kCycleRelative:
            return Interpolate(first.input + offset) + cycles * (last.value - first.value);
        case MFnAnimCurve::kOscillate:
            return Interpolate(std::fmod(cycles, 2) == 0 ? first.input + offset : last.input - offset);
        default: return end.value;
    }
}

double EvaluateCurve(Node& curve, double input) {
    return curve.Bulk<AnimCurve>().ValueAt(input, Read<MFnAnimCurve::InfinityType>(curve["pre"]),
                                           Read<MFnAnimCurve::InfinityType>(curve["pst"]));
}

bool IsTimeDriven(Node& curve) { return curve["input"].attribute->Kind() == AttributeKind::kTime; }

Node* CurveOf(const Plug& plug) {
    Node* source = Source(plug).node;
    return source && source->HasFn(MFn::kAnimCurve) ? source : nullptr;
}

Node& CreateCurve(const Plug& plug, bool timeDriven) {
    if (!plug.attribute->IsNumber() || plug.IsArray() || !plug.IsResolved() ||
        !plug.attribute->row.writable) {
        throw Error("The attribute " + plug.Name() + " cannot be keyed");
    }
    if (Driver(plug)) throw Error("The attribute " + plug.Name() + " already has an incoming connection");
    const AttributeKind kind = plug.attribute->Kind();
    const char unit = kind == AttributeKind::kAngle      ? 'A'
                      : kind == AttributeKind::kDistance ? 'L'
                      : kind == AttributeKind::kTime     ? 'T'
                                                         : 'U';
    Node& curve = CreateNode(std::string(timeDriven ? "animCurveT" : "animCurveU") + unit,
                             plug.node->Name() + '_' + plug.PartialName({.longNames = true}));
    Connect(curve["output"], plug);
    return curve;
}

}  // namespace host
