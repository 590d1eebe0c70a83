#include <maya/MAnimControl.h>

#include <algorithm>

#include "exporter/Animation/AnimatedNode.h"
#include "exporter/Animation/AnimationWriters.h"
#include "exporter/Animation/Frames.h"
#include "exporter/SceneGuards.h"
#include "exporter/Takes.h"
#include "exporter/Writers/Chunk.h"

namespace YRTExport {
namespace {

/// A reader refuses the animation of a node that it does not have, so only those with a chunk count.
std::vector<AnimatedNode> BindAnimatedNodes(const SceneNodeTable& table) {
    std::vector<AnimatedNode> nodes;
    for (const NodeFamily family :
         {NodeFamily::kMaterial, NodeFamily::kTransform, NodeFamily::kDeformer, NodeFamily::kShape}) {
        const Streams streams = family == NodeFamily::kTransform ? RequestedStreams() : kBothStreams;
        for (const MObject& node : table.GetNodesAsRegistered(family)) {
            // A non-linear handle that was also chosen by hand is filed as a shape as well.
            if (family == NodeFamily::kShape && table.Contains(NodeFamily::kDeformer, node)) continue;
            if (!table.HasChunk(table.GetId(node))) continue;
            AnimatedNode animated(node, streams);
            if (!animated.IsEmpty()) nodes.push_back(std::move(animated));
        }
    }
    return nodes;
}

bool SampleAnimatedNodes(std::vector<AnimatedNode>& nodes, const FrameRange& frames) {
    const TimeKeeper time;
    return frames.Play([&] {
        return std::all_of(nodes.begin(), nodes.end(), [](AnimatedNode& node) { return node.SampleFrame(); });
    });
}

}  // namespace

bool WriteAnimationTake(XFStream& stream, const TakeInfo& take) {
    SceneNodeTable& table = *GetSceneNodeTable();
    if (table.GetTransforms().empty()) return true;

    const std::optional<FrameRange> frames = FrameRange::Of(take.GetRange());
    if (!frames) return false;
    std::vector<AnimatedNode> nodes = BindAnimatedNodes(table);
    YRT_TRY(SampleAnimatedNodes(nodes, *frames));
    std::erase_if(nodes, [](const AnimatedNode& node) { return node.CountStreamedAttributes() == 0; });

    const ChunkIdentity identity = table.MakeUpIdentity(take.name.asChar());
    stream.WriteString("ANIMATION_TAKE", identity.name);
    stream.OpenBlock();
    stream.WriteInt("id ", identity.id);
    // A reader works out the number of samples from these two.
    stream.WriteInt("start_time", frames->first);
    stream.WriteInt("end_time", frames->last);
    stream.WriteInt("fps", GetFrameRate());
    stream.WriteLine("current_time ", MAnimControl::currentTime().value());
    stream.WriteLine("num_animated_nodes ", nodes.size());
    stream.WriteInt("num_event_tracks", 0);
    for (const AnimatedNode& node : nodes) node.WriteAnimNode(stream);
    return stream.CloseBlock();
}

}  // namespace YRTExport
