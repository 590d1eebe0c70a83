#include "importer/Animation/Animation.h"

#include <YRT/Animation/AnimCycle.h>
#include <YRT/Animation/AnimationTake.h>

#include <cmath>

#include "importer/Animation/AnimCurves.h"
#include "importer/Animation/KeyWriters.h"
#include "importer/Animation/Keyers.h"
#include "importer/Context.h"
#include "importer/Lookup.h"
#include "importer/MelCommand.h"
#include "importer/Status.h"
#include "importer/YRU/KeyFrameSet.h"

namespace YRT::Importer {
namespace {

constexpr float kKeyTolerance = 0.001f;
constexpr float kFrameRateTolerance = 0.0001f;

constexpr struct {
    float framesPerSecond;
    const char* name;
} kSceneTimeUnits[] = {{15, "game"}, {24, "film"}, {25, "pal"},  {30, "ntsc"},
                       {48, "show"}, {50, "palf"}, {60, "ntscf"}};

/// Passes over a channel that has no list, or one of another kind than its property.
void KeyChannel(const KeyedChannel& channel, const YRU::YRUKeyFrames* list, const MObject& node,
                double secondsPerFrame) {
    using namespace YRU;
    const char* const attribute = channel.attribute;
    switch (channel.writer) {
        case KeyWriter::kFloat:
            if (const auto* keys = KeyFramesCast<YRUFloatKeyFrames>(list))
                SetFloatKeys(*keys, node, attribute, secondsPerFrame);
            break;
        case KeyWriter::kVector:
            if (const auto* keys = KeyFramesCast<YRUVector3KeyFrames>(list))
                SetVectorKeys(*keys, node, attribute, secondsPerFrame);
            break;
        case KeyWriter::kVectorXYZ:
            if (const auto* keys = KeyFramesCast<YRUVector3KeyFrames>(list))
                SetVectorKeysXYZ(*keys, node, attribute, channel.yAttribute, channel.zAttribute,
                                 secondsPerFrame);
            break;
        case KeyWriter::kVector4:
            if (const auto* keys = KeyFramesCast<YRUVector4KeyFrames>(list))
                SetVector4Keys(*keys, node, attribute, secondsPerFrame);
            break;
        case KeyWriter::kRotation:
            if (const auto* keys = KeyFramesCast<YRUQuaternionKeyFrames>(list))
                SetRotationKeys(*keys, node, attribute, secondsPerFrame);
            break;
    }
}

void KeyAnimatedNodes(const YRU::YRUKeyFrameSet& set) {
    const double secondsPerFrame = 1.0 / set.GetFramesPerSecond();
    for (std::uint32_t i = 0; i < set.GetNumNodes(); ++i) {
        const YRU::YRUNodeKeyFrames& keys = *set.GetNodeKeyFrames(i);
        const MObject node = GetHostObject(keys.GetNode());
        if (node.isNull()) continue;
        for (const Keyer* keyer = FindKeyer(*keys.GetNode()); keyer; keyer = keyer->base) {
            for (const KeyedChannel& channel : keyer->channels)
                KeyChannel(channel, keys.FindKeyFrames(channel.property), node, secondsPerFrame);
        }
    }
}

void KeySamples(YRU::YRUKeyFrameSet set) {
    set.Reduce(kKeyTolerance);
    KeyAnimatedNodes(set);
}

/// Warns of a rate by which frames cannot be turned into times.
bool CheckFrameRate(float framesPerSecond, const XBase& source) {
    if (std::isfinite(framesPerSecond) && framesPerSecond > 0) return true;
    MString text = "Expected a positive frame rate, found ";
    text += framesPerSecond;
    WarnAbout((text + ": no keys are set for ").asChar(), source);
    return false;
}

/// Warns of a range over which samples cannot be spread: a non-finite bound would give every key a time
/// that no curve takes.
bool CheckSampleRange(float start, float end, const XBase& source) {
    if (std::isfinite(end - start)) return true;
    MString text = "Expected a finite range of frames, found ";
    text += start;
    text += " to ";
    text += end;
    WarnAbout((text + ": no sampled keys are set for ").asChar(), source);
    return false;
}

/// Keys keep their seconds. A rate that has no name here leaves the unit as it is.
void SetSceneFrameRate(float framesPerSecond) {
    for (const auto& unit : kSceneTimeUnits) {
        if (YRU::FloatsEqual(unit.framesPerSecond, framesPerSecond, kFrameRateTolerance))
            MelCommand("currentUnit").Flag("-t", unit.name).Run();
    }
}

void ImportAnimCycle(const XAnimCycle& cycle, const XModel& model) {
    if (!CheckFrameRate(cycle.GetFramesPerSecond(), cycle)) return;
    ImportAnimCurves(cycle, model);
    if (CheckSampleRange(cycle.GetStartFrame(), cycle.GetEndFrame(), cycle))
        KeySamples(YRU::YRUKeyFrameSet(&cycle));
    SetSceneFrameRate(cycle.GetFramesPerSecond());
}

void ImportAnimationTake(const XAnimationTake& take) {
    if (!CheckFrameRate(take.GetFramesPerSecond(), take)) return;
    if (CheckSampleRange(take.GetStartTime(), take.GetEndTime(), take))
        KeySamples(YRU::YRUKeyFrameSet(&take));
    SetSceneFrameRate(take.GetFramesPerSecond());
}

}  // namespace

MStatus ImportAnimation(ImportContext& context) {
    if (const XAnimCycle* const cycle = context.GetModel().GetAnimCycle(0)) {
        ImportAnimCycle(*cycle, context.GetModel());
    } else if (const auto takes = context.List<XAnimationTake>(); !takes.empty()) {
        ImportAnimationTake(*takes.front());
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
