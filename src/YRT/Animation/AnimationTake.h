#pragma once

#include <YRT/Animation/FCurveStream.h>
#include <YRT/Animation/PoseStream.h>
#include <YRT/Animation/SampledStream.h>
#include <YRT/Animation/TakeNode.h>
#include <YRT/Core/NodeClass.h>

namespace YRT {

/// The animation of the properties of any nodes over a range of time, in frames.
///
/// A save leaves out the animation of nodes that the file will not bring back, since no take can be read
/// without its nodes.
class XAnimationTake final : public NodeClass<XAnimationTake, XBase, XFn::kAnimationTake> {
public:
    using NodeClass::NodeClass;

    float GetStartTime() const { return startTime_; }
    void SetStartTime(float time) { startTime_ = time; }
    float GetEndTime() const { return endTime_; }
    void SetEndTime(float time) { endTime_ = time; }
    float GetFramesPerSecond() const { return framesPerSecond_; }
    void SetFramesPerSecond(float rate) { framesPerSecond_ = rate; }
    /// The time that the scene was at.
    float GetSceneTime() const { return currentTime_; }
    void SetSceneTime(float time) { currentTime_ = time; }
    /// The whole frames from start to end, plus one; 0 where that is no count. A sampled stream may hold
    /// another number of samples.
    std::uint32_t GetNumFrames() const;

    std::uint32_t GetNumAnimatedNodes() const { return static_cast<std::uint32_t>(nodes_.size()); }
    XTakeNode* GetAnimatedNode(std::size_t index) const {
        return index < nodes_.size() ? nodes_[index].get() : nullptr;
    }
    /// A record without attributes. Null unless the node is of this model, and neither a take nor a cycle.
    XTakeNode* AddAnimatedNode(const XBase* node);

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    /// Copy takes the times of another take and nothing else, so that this take keeps its own nodes. This
    /// takes the times and a copy of each take node of the source, in place of this take's own.
    void CopyWithNodes(const XAnimationTake& source);
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    enum class Form { kText, kBinary };
    std::vector<XTakeNode*> NodesToSave(Form form) const;
    XTakeNode& AddRecord(XNodeId node = 0);

    float startTime_ = 0;
    float endTime_ = 0;
    float framesPerSecond_ = 0;
    float currentTime_ = 0;
    std::vector<std::unique_ptr<XTakeNode>> nodes_;
};

}  // namespace YRT
