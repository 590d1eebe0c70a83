// Time, units, preferences and what the program says of itself.

#include "host/App/Settings.h"

#include <maya/MAngle.h>
#include <maya/MAnimControl.h>
#include <maya/MDistance.h>

#include <algorithm>

#include "host/Graph/Evaluate.h"
#include "host/Graph/Scene.h"
#include "host/Mel/Command.h"
#include "host/Mel/Units.h"

namespace host::mel {
namespace {

constexpr Word<MAngle::Unit> kAngleUnits[] = {{"deg", MAngle::kDegrees},
                                              {"degree", MAngle::kDegrees},
                                              {"rad", MAngle::kRadians},
                                              {"radian", MAngle::kRadians}};
constexpr Word<MDistance::Unit> kDistanceUnits[] = {
    {"mm", MDistance::kMillimeters}, {"millimeter", MDistance::kMillimeters},
    {"cm", MDistance::kCentimeters}, {"centimeter", MDistance::kCentimeters},
    {"m", MDistance::kMeters},       {"meter", MDistance::kMeters},
    {"in", MDistance::kInches},      {"inch", MDistance::kInches},
    {"ft", MDistance::kFeet},        {"foot", MDistance::kFeet},
    {"yd", MDistance::kYards},       {"yard", MDistance::kYards},
};

Value CurrentTimeCommand(const Call& call) {
    if (call.Has("query") != call.Objects().empty()) throw Error("Expected either a time or -query.");
    if (!call.Has("query")) SetCurrentTime(RequireTime(call.Objects()[0]).as(MTime::kSeconds));
    return UiTime(CurrentTime()).value();
}

Value CurrentUnit(const Call& call) {
    if (call.Has("query")) {
        if (call.Has("time")) return WordFor(kTimeUnits, MTime::uiUnit());
        return call.Has("angle") ? WordFor(kAngleUnits, MAngle::uiUnit())
                                 : WordFor(kDistanceUnits, MDistance::uiUnit());
    }
    if (call.Has("time")) MTime::setUIUnit(MeaningOf(kTimeUnits, call.String("time")));
    if (call.Has("angle")) MAngle::setUIUnit(MeaningOf(kAngleUnits, call.String("angle")));
    if (call.Has("linear")) MDistance::setUIUnit(MeaningOf(kDistanceUnits, call.String("linear")));
    return {};
}

Value PlaybackOptions(const Call& call) {
    if (call.Has("query")) {
        if (call.Has("minTime") == call.Has("maxTime")) throw Error("Expected either -minTime or -maxTime.");
        return (call.Has("minTime") ? MAnimControl::minTime() : MAnimControl::maxTime()).value();
    }
    if (call.Has("minTime")) MAnimControl::setMinTime(RequireTime(call.Get("minTime")));
    if (call.Has("maxTime")) MAnimControl::setMaxTime(RequireTime(call.Get("maxTime")));
    return {};
}

Value OptionVariable(const Call& call) {
    auto& variables = ThePreferences().optionVariables;
    if (call.Has("exists")) return variables.contains(call.String("exists"));
    if (call.Has("query")) {
        const auto found = variables.find(call.String("query"));
        return found == variables.end() ? Value(0) : found->second;
    }
    for (const char* flag : {"stringValue", "intValue", "floatValue"}) {
        const std::vector<Value> pairs = call.Values(flag);
        for (size_t i = 0; i < pairs.size(); i += 2) variables[pairs[i].ToString()] = pairs[i + 1];
    }
    for (const Value& name : call.Values("remove")) variables.erase(name.ToString());
    return {};
}

/// A command whose -state is one of the preferences.
template <bool Preferences::*state>
Value SwitchPreference(const Call& call) {
    const Value& given = call.Get("state");
    if (call.Has("query")) return ThePreferences().*state;
    ThePreferences().*state = given.ToBool();
    return {};
}

/// The node type that each kind of `setState` stands for.
constexpr Word<std::string_view> kEvaluationKinds[] = {
    {"constraint", "constraint"},     {"expression", "expression"}, {"fluid", "fluidShape"},
    {"globalstitch", "globalStitch"}, {"iksolver", "ikSolver"},     {"particle", "particle"},
    {"rigidbody", "rigidBody"},       {"snapshot", "snapshot"},
};

/// Every node of the kind, or of all kinds, is set to normal (on) or to blocking (off).
Value SetEvaluationState(const Call& call) {
    constexpr int kNormal = 0;
    constexpr int kBlocking = 2;
    const std::string& kind = call.Object(0);
    std::vector<std::string_view> types;
    for (const auto& [word, type] : kEvaluationKinds) {
        if (kind == "all" || word == kind) types.push_back(type);
    }
    if (types.empty()) throw Error("Unknown kind of node: " + kind);
    const int state = RequireBool(call.Objects()[1]) ? kNormal : kBlocking;
    for (Node* node : AllNodes()) {
        const auto isOfKind = [&](std::string_view type) { return node->Type().IsA(type); };
        if (std::any_of(types.begin(), types.end(), isOfKind)) Write((*node)["nodeState"], state);
    }
    return {};
}

Value InternalVariable(const Call& call) {
    call.Get("userPrefDir");
    return ThePreferences().folder;
}

Value About(const Call& call) {
    call.Get("version");
    return kProgramVersion;
}

constexpr Flag kStateFlag{"st", "state", "b", Flag::kQueryable};

const CommandFamily kSettingCommands{
    {"currentTime", CurrentTimeCommand, {0, 1}, {kQueryFlag, kEditFlag}},
    {"currentUnit",
     CurrentUnit,
     {},
     {kQueryFlag,
      {"t", "time", "s", Flag::kQueryable},
      {"a", "angle", "s", Flag::kQueryable},
      {"l", "linear", "s", Flag::kQueryable}}},
    {"playbackOptions",
     PlaybackOptions,
     {},
     {kQueryFlag,
      kEditFlag,
      {"min", "minTime", "t", Flag::kQueryable},
      {"max", "maxTime", "t", Flag::kQueryable}}},
    {"optionVar",
     OptionVariable,
     {},
     {{"sv", "stringValue", "ss", Flag::kRepeatable},
      {"iv", "intValue", "si", Flag::kRepeatable},
      {"fv", "floatValue", "sf", Flag::kRepeatable},
      {"rm", "remove", "s", Flag::kRepeatable},
      {"ex", "exists", "s"},
      {"q", "query", "s"}}},
    {"autoKeyframe", SwitchPreference<&Preferences::autoKeyframe>, {}, {kQueryFlag, kEditFlag, kStateFlag}},
    {"undoInfo", SwitchPreference<&Preferences::undo>, {}, {kQueryFlag, kStateFlag}},
    {"setState", SetEvaluationState, {2, 2}},
    {"internalVar", InternalVariable, {}, {{"upd", "userPrefDir"}}},
    {"about", About, {}, {{"v", "version"}}},
};

}  // namespace
}  // namespace host::mel
