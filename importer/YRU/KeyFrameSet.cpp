#include "importer/YRU/KeyFrameSet.h"

#include <YRT/Animation/AnimCycle.h>
#include <YRT/Animation/AnimationTake.h>
#include <YRT/Core/Model.h>

#include <array>

namespace YRU {
namespace {

using YRT::XSampledStream;

template <class List, auto GetSample>
std::unique_ptr<YRUKeyFrames> ReadSamples(const XSampledStream& stream, std::uint32_t channel, float start,
                                          float end) {
    qvtl::vector<typename List::ValueType> values(stream.GetNumSamples());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = (stream.*GetSample)(i);
    return std::make_unique<List>(channel, std::move(values), start, end);
}

/// By value kind. Matrices and arrays, which come after these, are not keyed.
constexpr std::array kSampleReaders{
    &ReadSamples<YRUFloatKeyFrames, &XSampledStream::GetFloat>,
    &ReadSamples<YRUVector2KeyFrames, &XSampledStream::GetVector2>,
    &ReadSamples<YRUVector3KeyFrames, &XSampledStream::GetVector3>,
    &ReadSamples<YRUVector4KeyFrames, &XSampledStream::GetVector4>,
    &ReadSamples<YRUQuaternionKeyFrames, &XSampledStream::GetQuaternion>,
};

}  // namespace

YRUNodeKeyFrames::YRUNodeKeyFrames(const YRT::XBase* node, const YRT::XTakeNode* takeNode, float start,
                                   float end)
    : node_(node) {
    if (!node || !takeNode) return;
    for (std::uint32_t i = 0; i < takeNode->GetNumAttributes(); ++i) {
        const YRT::XTakeAttribute& attribute = *takeNode->GetAttribute(i);
        const XSampledStream* const stream = attribute.GetSampledStream();
        if (!stream || stream->GetValueKind() >= kSampleReaders.size()) continue;
        lists_.push_back(
            kSampleReaders[stream->GetValueKind()](*stream, attribute.GetPropertyId(), start, end));
    }
}

YRUNodeKeyFrames::YRUNodeKeyFrames(const YRT::XBase* node, const YRT::XBoneAnimKeys* keys, float start,
                                   float end)
    : node_(node) {
    if (!node || !keys || !node->HasFn(YRT::XFn::kBone)) return;
    lists_.push_back(
        std::make_unique<YRUQuaternionKeyFrames>(kRotationChannel, keys->GetRotation(), start, end));
    lists_.push_back(
        std::make_unique<YRUVector3KeyFrames>(kTranslateChannel, keys->GetTranslate(), start, end));
    lists_.push_back(std::make_unique<YRUVector3KeyFrames>(kScaleChannel, keys->GetScale(), start, end));
}

const YRUKeyFrames* YRUNodeKeyFrames::FindKeyFrames(std::uint32_t channel) const {
    for (const auto& list : lists_) {
        if (list->GetChannel() == channel) return list.get();
    }
    return nullptr;
}

void YRUNodeKeyFrames::Reduce(float tolerance) {
    for (const auto& list : lists_) list->Reduce(tolerance);
}

YRUKeyFrameSet::YRUKeyFrameSet(const YRT::XAnimationTake* take)
    : source_(take), framesPerSecond_(take->GetFramesPerSecond()) {
    for (std::uint32_t i = 0; i < take->GetNumAnimatedNodes(); ++i) {
        const YRT::XTakeNode* const takeNode = take->GetAnimatedNode(i);
        nodes_.emplace_back(takeNode->GetNode(), takeNode, take->GetStartTime(), take->GetEndTime());
    }
}

YRUKeyFrameSet::YRUKeyFrameSet(const YRT::XAnimCycle* cycle)
    : source_(cycle), framesPerSecond_(cycle->GetFramesPerSecond()) {
    YRT::XIndexArray ids;
    cycle->GetSampledBoneIds(ids);
    for (const YRT::XNodeId id : ids) {
        if (const YRT::XBase* const node = cycle->GetModel()->FindNode(id))
            nodes_.emplace_back(node, cycle->GetBoneAnimKeys(node), cycle->GetStartFrame(),
                                cycle->GetEndFrame());
    }
}

void YRUKeyFrameSet::Reduce(float tolerance) {
    for (YRUNodeKeyFrames& node : nodes_) node.Reduce(tolerance);
}

}  // namespace YRU
