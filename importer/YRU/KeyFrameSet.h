#pragma once

#include <YRT/Core/NodeTypes.h>

#include <memory>
#include <vector>

#include "importer/YRU/KeyFrames.h"

namespace YRT {
class XBoneAnimKeys;
class XTakeNode;
}  // namespace YRT

namespace YRU {

/// The property ids of a bone's pose, which are the channels of a cycle.
enum BoneChannel : std::uint32_t { kRotationChannel = 1, kScaleChannel = 2, kTranslateChannel = 3 };

/// The key lists of one animated node. A null node has none.
class YRUNodeKeyFrames {
public:
    /// A list for each attribute that has a sampled stream of numbers, vectors or rotations.
    YRUNodeKeyFrames(const YRT::XBase* node, const YRT::XTakeNode* takeNode, float start, float end);
    /// Rotation, translate and scale, if the node is a bone.
    YRUNodeKeyFrames(const YRT::XBase* node, const YRT::XBoneAnimKeys* keys, float start, float end);

    const YRT::XBase* GetNode() const { return node_; }
    std::uint32_t GetNumKeyFrames() const { return static_cast<std::uint32_t>(lists_.size()); }
    const YRUKeyFrames* GetKeyFrames(std::uint32_t index) const {
        return index < lists_.size() ? lists_[index].get() : nullptr;
    }
    /// The first list of that channel, or null.
    const YRUKeyFrames* FindKeyFrames(std::uint32_t channel) const;

    void Reduce(float tolerance);

private:
    const YRT::XBase* node_;
    std::vector<std::unique_ptr<YRUKeyFrames>> lists_;
};

/// The samples of a take or a cycle as key lists. The model must outlive it.
class YRUKeyFrameSet {
public:
    explicit YRUKeyFrameSet(const YRT::XAnimationTake* take);
    explicit YRUKeyFrameSet(const YRT::XAnimCycle* cycle);

    void Reduce(float tolerance);

    const YRT::XBase* GetSource() const { return source_; }
    float GetFramesPerSecond() const { return framesPerSecond_; }
    std::uint32_t GetNumNodes() const { return static_cast<std::uint32_t>(nodes_.size()); }
    const YRUNodeKeyFrames* GetNodeKeyFrames(std::uint32_t index) const {
        return index < nodes_.size() ? &nodes_[index] : nullptr;
    }

private:
    const YRT::XBase* source_;
    float framesPerSecond_;
    std::vector<YRUNodeKeyFrames> nodes_;
};

}  // namespace YRU
