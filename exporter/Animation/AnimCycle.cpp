#include <iostream>

#include "exporter/Animation/AnimatedAttrs.h"
#include "exporter/Animation/AnimationWriters.h"
#include "exporter/Animation/Curves.h"
#include "exporter/Animation/Frames.h"
#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Takes.h"
#include "exporter/Writers/BoneSample.h"
#include "exporter/Writers/Chunk.h"

namespace YRTExport {
namespace {

struct BoneTrack {
    MObject bone;
    std::vector<BoneSample> samples;
};

bool SampleBoneTracks(std::vector<BoneTrack>& tracks) {
    for (BoneTrack& track : tracks) YRT_TRY(SampleBoneTransform(track.bone, track.samples.emplace_back()));
    return true;
}

void WriteBoneTrack(XFStream& stream, const BoneTrack& track) {
    stream.WriteInt("BONE_ANIM", GetSceneNodeTable()->GetId(track.bone));
    stream.OpenBlock();
    for (const BoneSample& sample : track.samples) WriteBoneKey(stream, sample);
    stream.CloseBlock();
}

struct ListedCurve {
    std::string attribute;
    TimeCurve curve;
};

void WriteCycleAnimCurve(XFStream& stream, const ListedCurve& listed) {
    stream.WriteLine("ANIM_CURVE ", listed.curve.name);
    stream.OpenBlock();
    stream.WriteLine("attr_name ", listed.attribute);
    stream.WriteLine("num_keys ", listed.curve.keys.size());
    for (const CurveKey& key : listed.curve.keys)
        stream.WriteLine("\ttime ", key.time, " value ", key.value, " in ", key.inY, " out ", key.outY);
    stream.CloseBlock();
}

bool WriteAnimCurveList(XFStream& stream, const MObject& node) {
    std::vector<ListedCurve> curves;
    for (const MPlug& plug : PlugsInUse(node)) {
        std::optional<TimeCurve> curve = ReadTimeCurve(plug, TimeValues::kAsStored);
        if (!curve || curve->keys.empty()) continue;
        MStatus status;
        const std::string plugName = plug.info(&status).asChar();
        YRT_TRY(status);
        curves.push_back({plugName.substr(plugName.find('.') + 1), std::move(*curve)});
    }
    if (curves.empty()) return true;

    stream.WriteLine("ANIM_CURVE_LIST ac", NodeName(node));
    stream.OpenBlock();
    stream.WriteInt("node", GetSceneNodeTable()->GetId(node));
    stream.WriteLine("num_curves ", curves.size());
    for (const ListedCurve& curve : curves) WriteCycleAnimCurve(stream, curve);
    stream.CloseBlock();
    return true;
}

bool WriteAnimCurveLists(XFStream& stream) {
    if (!(RequestedStreams() & kCurveStream)) return true;
    for (const MObject& node : gAnimCurveNodes.Nodes()) {
        if (WriteAnimCurveList(stream, node)) continue;
        std::cout << "[ERROR] Could not output Anim Curves" << std::endl;
        return false;
    }
    return true;
}

/// The library skips these chunks; they are there for other readers.
bool WriteDeclaredAnimNodes(XFStream& stream) {
    MStatus status;
    for (const MObject& node : SceneNodes(MFn::kInvalid, &status)) {
        if (const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, BaseKind::kAnim))
            YRT_TRY(WriteEmptyChunk(stream, node, type->GetHeader()));
    }
    return Check(status);
}

}  // namespace

bool WriteAnimCycle(XFStream& stream, const TakeInfo& take) {
    std::vector<BoneTrack> tracks;
    for (const MObject& bone : GetSceneNodeTable()->GetTransforms()) tracks.push_back({bone, {}});
    if (tracks.empty()) return true;

    const TimeRange range = take.GetRange();
    const std::optional<FrameRange> frames = FrameRange::Of(range);
    YRT_TRY(frames && frames->Play([&] { return SampleBoneTracks(tracks); }));

    stream.WriteString("ANIM_CYCLE", take.name.asChar());
    stream.OpenBlock();
    stream.WriteLine("num_bones ", tracks.size());
    // The ends may be fractional, since the number of frames is given too.
    stream.WriteLine("start ", range.start.value());
    stream.WriteLine("end ", range.end.value());
    stream.WriteInt("num_frames", frames->Count());
    stream.WriteInt("fps", GetFrameRate());
    for (const BoneTrack& track : tracks) WriteBoneTrack(stream, track);
    YRT_TRY(WriteAnimCurveLists(stream));
    YRT_TRY(WriteDeclaredAnimNodes(stream));
    return stream.CloseBlock();
}

}  // namespace YRTExport
