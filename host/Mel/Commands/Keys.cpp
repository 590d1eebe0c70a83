// Setting and querying the keys of animation curves.

#include <algorithm>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Nodes/AnimCurve.h"

namespace host::mel {
namespace {

constexpr Word<MFnAnimCurve::TangentType> kTangentTypes[] = {
    {"spline", MFnAnimCurve::kTangentSmooth},   {"linear", MFnAnimCurve::kTangentLinear},
    {"flat", MFnAnimCurve::kTangentFlat},       {"step", MFnAnimCurve::kTangentStep},
    {"clamped", MFnAnimCurve::kTangentClamped},
};
constexpr Word<MFnAnimCurve::InfinityType> kInfinityTypes[] = {
    {"constant", MFnAnimCurve::kConstant},   {"linear", MFnAnimCurve::kLinear},
    {"cycle", MFnAnimCurve::kCycle},         {"cycleRelative", MFnAnimCurve::kCycleRelative},
    {"oscillate", MFnAnimCurve::kOscillate},
};

void AppendChannels(const Plug& plug, std::vector<Plug>& channels) {
    if (plug.IsArray() || !plug.IsCompound()) return channels.push_back(plug);
    for (size_t i = 0; i < plug.ChildCount(); ++i) AppendChannels(plug.Child(i), channels);
}

void AppendKeyableChannels(Node& node, std::vector<Plug>& channels) {
    for (const AttributeTable* table : {&node.Type().Attributes(), &node.DynamicAttributes()}) {
        for (const auto& attribute : table->All()) {
            const bool single = !attribute->row.array && attribute->ArraysAbove() == 0;
            const Plug channel{&node, attribute.get()};
            if (attribute->row.keyable && attribute->IsNumber() && single && !IsLocked(channel))
                channels.push_back(channel);
        }
    }
}

/// The single numbers that a command is about: those named as "node.attribute" or by -attribute, else all
/// that are keyable. A curve node stands for itself, as its output.
std::vector<Plug> ChannelsOf(const Call& call) {
    std::vector<Value> objects = call.Objects();
    if (objects.empty()) {
        for (const DagPath& path : TargetsOf(call)) objects.emplace_back(path.PartialName());
    }
    const std::vector<Value> attributes = call.Values("attribute");
    std::vector<Plug> channels;
    for (const Value& object : objects) {
        const std::string name = object.ToString();
        if (name.find('.') != std::string::npos) {
            AppendChannels(PlugNamed(name), channels);
        } else if (!attributes.empty()) {
            for (const Value& attribute : attributes)
                AppendChannels(PlugNamed(name + '.' + attribute.ToString()), channels);
        } else if (Node& node = NodeNamed(name); node.HasFn(MFn::kAnimCurve)) {
            channels.push_back(node["output"]);
        } else {
            AppendKeyableChannels(node, channels);
        }
    }
    return channels;
}

Node* CurveOfChannel(const Plug& channel) {
    return channel.node->HasFn(MFn::kAnimCurve) ? channel.node : CurveOf(channel);
}

std::vector<Node*> CurvesOf(const Call& call) {
    std::vector<Node*> curves;
    for (const Plug& channel : ChannelsOf(call)) {
        if (Node* curve = CurveOfChannel(channel)) curves.push_back(curve);
    }
    return curves;
}

/// Keys each channel at the input, on a curve that `driver` drives, or time if it is null. Gives their count.
int KeyChannels(const Call& call, double input, const Plug& driver) {
    const auto in = MeaningOf(kTangentTypes, call.String("inTangentType", "clamped"));
    const auto out = MeaningOf(kTangentTypes, call.String("outTangentType", "clamped"));
    const std::vector<Plug> channels = ChannelsOf(call);
    for (const Plug& channel : channels) CheckUnlocked(channel, "keyed");
    for (const Plug& channel : channels) {
        const double value =
            call.Has("value") ? FromUi(channel, call.Get("value").ToFloat()) : Read<double>(channel);
        Node* curve = CurveOfChannel(channel);
        if (!curve) {
            curve = &CreateCurve(channel, !driver);
            if (driver) Connect(driver, (*curve)["input"]);
        } else if (driver ? Source((*curve)["input"]) != driver : !IsTimeDriven(*curve)) {
            throw Error("The curve of " + channel.Name() + " has another driver.");
        }
        curve->EditBulk<AnimCurve>().SetKey({input, value, in, out});
    }
    return static_cast<int>(channels.size());
}

Value SetKeyframe(const Call& call) {
    return KeyChannels(
        call, call.Has("time") ? RequireTime(call.Get("time")).as(MTime::kSeconds) : CurrentTime(), {});
}

/// The plugs that drive the curves of the channels, each once.
Value QueryDrivers(const Call& call) {
    call.Queried();
    std::vector<std::string> drivers;
    for (Node* curve : CurvesOf(call)) {
        const Plug driver = Source((*curve)["input"]);
        if (!driver || IsTimeDriven(*curve)) continue;
        if (std::find(drivers.begin(), drivers.end(), driver.Name()) == drivers.end())
            drivers.push_back(driver.Name());
    }
    return drivers;
}

Value SetDrivenKeyframe(const Call& call) {
    if (call.IsQuery()) return QueryDrivers(call);
    const Plug driver = PlugNamed(call.Get("currentDriver").ToString());
    const double now = Read<double>(driver);
    return KeyChannels(
        call, call.Has("driverValue") ? FromUi(driver, call.Get("driverValue").ToFloat()) : now, driver);
}

Value QueryKeys(const Call& call) {
    if (!call.Has("query")) throw Error("Keys can only be queried.");
    const std::vector<Node*> curves = CurvesOf(call);
    if (call.Has("name")) {
        std::vector<std::string> names;
        names.reserve(curves.size());
        for (const Node* curve : curves) names.push_back(curve->Name());
        return names;
    }
    const bool wantsInputs = call.Has("timeChange") || !call.Has("valueChange");
    std::vector<double> numbers;
    int count = 0;
    for (Node* curve : curves) {
        for (const Key& key : curve->Bulk<AnimCurve>().Keys()) {
            ++count;
            if (wantsInputs) numbers.push_back(ToUi((*curve)["input"], key.input));
            if (call.Has("valueChange")) numbers.push_back(ToUi((*curve)["output"], key.value));
        }
    }
    return call.Has("keyframeCount") ? Value(count) : Value(numbers);
}

Value SetInfinity(const Call& call) {
    const std::vector<Node*> curves = CurvesOf(call);
    if (curves.empty()) throw Error("Nothing there is animated.");
    if (call.IsQuery()) {
        const char* attribute = call.Queried() == "preInfinite" ? "preInfinity" : "postInfinity";
        std::vector<std::string> words;
        words.reserve(curves.size());
        for (Node* curve : curves)
            words.push_back(WordFor(kInfinityTypes, Read<MFnAnimCurve::InfinityType>((*curve)[attribute])));
        return words;
    }
    for (Node* curve : curves) {
        if (call.Has("preInfinite"))
            Write((*curve)["preInfinity"], MeaningOf(kInfinityTypes, call.String("preInfinite")));
        if (call.Has("postInfinite"))
            Write((*curve)["postInfinity"], MeaningOf(kInfinityTypes, call.String("postInfinite")));
    }
    return {};
}

constexpr Flag kChannelFlag{"at", "attribute", "s", Flag::kRepeatable | Flag::kNarrowsQuery};
constexpr Flag kKeyValueFlag{"v", "value", "f"};
constexpr Flag kInTangentFlag{"itt", "inTangentType", "s"};
constexpr Flag kOutTangentFlag{"ott", "outTangentType", "s"};

const CommandFamily kKeyCommands{
    {"setKeyframe",
     SetKeyframe,
     {0, kMany},
     {kChannelFlag, kKeyValueFlag, kInTangentFlag, kOutTangentFlag, {"t", "time", "t"}}},
    {"setDrivenKeyframe",
     SetDrivenKeyframe,
     {0, kMany},
     {kQueryFlag,
      kChannelFlag,
      kKeyValueFlag,
      kInTangentFlag,
      kOutTangentFlag,
      {"cd", "currentDriver", "s", Flag::kQueryable},
      {"dv", "driverValue", "f"}}},
    {"keyframe",
     QueryKeys,
     {0, kMany},
     {kQueryFlag,
      kChannelFlag,
      {"tc", "timeChange", "", Flag::kQueryable},
      {"vc", "valueChange", "", Flag::kQueryable},
      {"kc", "keyframeCount", "", Flag::kQueryable},
      {"n", "name", "", Flag::kQueryable}}},
    {"setInfinity",
     SetInfinity,
     {0, kMany},
     {kQueryFlag,
      kChannelFlag,
      {"pri", "preInfinite", "s", Flag::kQueryable},
      {"poi", "postInfinite", "s", Flag::kQueryable}}},
};

}  // namespace
}  // namespace host::mel
