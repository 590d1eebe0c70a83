#pragma once

// The two forms of animation. Each comes after the chunks of the nodes, and writes nothing when the export
// has no transform.
namespace YRTExport {

class XFStream;
struct TakeInfo;

/// An ANIM_CYCLE chunk: the pose of every transform at every frame, the curves of the nodes that are listed
/// for theirs, and the nodes declared with the base "anim". Leaves the current time at the last frame.
bool WriteAnimCycle(XFStream& stream, const TakeInfo& take);

/// An ANIMATION_TAKE chunk: samples and curves of the attributes of every node that has a chunk.
bool WriteAnimationTake(XFStream& stream, const TakeInfo& take);

}  // namespace YRTExport
