#include "importer/YRU/SkinPruner.h"

#include <YRT/Deformers/JointCluster.h>
#include <YRT/Geometry/Geometry.h>
#include <YRT/Rigging/Bone.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace YRU {
namespace {

/// Each entry that is dropped costs a pass over the list.
constexpr std::size_t kMostDroppedSingly = 64;

}  // namespace

XSkinPruner::XSkinPruner(const YRT::XGeometry& geometry, std::uint16_t maxInfluences)
    : pointWeights_(geometry.GetNumPoints()) {
    YRT::XNodeList queue;
    geometry.GetDeformerQueue(queue);
    for (const YRT::XBase* deformer : queue) {
        if (const auto* skin = YRT::NodeCast<YRT::XSkinCluster>(deformer)) {
            CollectSkin(*skin);
            break;
        }
    }
    CollectJointClusters(queue);
    for (WeightList& list : pointWeights_) {
        LimitInfluences(list, maxInfluences);
        NormalizeWeights(list);
    }
    RemoveUnusedInfluences();
}

void XSkinPruner::GetVertexWeights(std::size_t point, YRT::XSkinWeightArray& weights) const {
    if (point >= pointWeights_.size()) return;
    weights.resize(pointWeights_[point].size());
    std::copy(pointWeights_[point].begin(), pointWeights_[point].end(), weights.begin());
}

void XSkinPruner::CollectSkin(const YRT::XSkinCluster& skin) {
    for (std::uint32_t i = 0; i < skin.GetNumInfluences(); ++i) {
        const YRT::XBone* const bone = skin.GetInfluence(i);
        influences_.push_back(bone ? bone->GetID() : 0);
    }
    const YRT::XPointWeights& points = skin.GetPointWeights();
    for (std::size_t point = 0; point < points.size(); ++point) {
        for (const YRT::XSkinWeight& entry : points[point]) AddWeight(point, entry);
    }
}

void XSkinPruner::CollectJointClusters(const YRT::XNodeList& queue) {
    std::unordered_map<YRT::XNodeId, std::uint32_t> positions;
    for (std::uint32_t i = 0; i < GetNumInfluences(); ++i) positions.emplace(influences_[i], i);

    for (const YRT::XBase* deformer : queue) {
        const auto* const cluster = YRT::NodeCast<YRT::XJointCluster>(deformer);
        const YRT::XBone* const joint = cluster ? cluster->GetInfluenceJoint() : nullptr;
        if (!joint) continue;
        const auto [position, isNew] = positions.emplace(joint->GetID(), GetNumInfluences());
        if (isNew) influences_.push_back(joint->GetID());

        YRT::XIndexArray points;
        YRT::XFloatArray weights;
        cluster->GetIndices(points);
        cluster->GetWeights(weights);
        for (std::size_t i = 0; i < points.size() && i < weights.size(); ++i)
            AddWeight(points[i], {weights[i], position->second});
    }
}

void XSkinPruner::AddWeight(std::size_t point, YRT::XSkinWeight entry) {
    if (point < pointWeights_.size() && entry.index < influences_.size() && std::isfinite(entry.weight))
        pointWeights_[point].push_back(entry);
}

/// Drops the smallest weights one by one, sharing each among the others in proportion.
void XSkinPruner::LimitInfluences(WeightList& list, std::size_t limit) {
    std::stable_sort(list.begin(), list.end(), [](const YRT::XSkinWeight& a, const YRT::XSkinWeight& b) {
        return a.weight < b.weight;
    });
    const auto firstKept = list.end() - std::min(limit, list.size());
    auto dropped = list.begin();
    // But for rounding, dropping several entries is the same as dropping their sum.
    for (; static_cast<std::size_t>(firstKept - dropped) > kMostDroppedSingly; ++dropped)
        dropped[1].weight += dropped->weight;
    for (; dropped != firstKept; ++dropped) {
        const float share = dropped->weight;
        const float rest = 1 - share;
        if (share == 0 || rest <= 0) continue;  // nothing to share, or no proportion to share it by
        for (auto entry = dropped + 1; entry != list.end(); ++entry)
            entry->weight += static_cast<float>(static_cast<double>(entry->weight) / rest * share);
    }
    list.erase(list.begin(), firstKept);
}

/// What is missing from 1 is spread evenly. A larger sum stays.
void XSkinPruner::NormalizeWeights(WeightList& list) {
    float sum = 0;
    for (const YRT::XSkinWeight& entry : list) sum += entry.weight;
    if (list.empty() || sum >= 1) return;
    const float delta = (1 - sum) / static_cast<float>(list.size());
    for (YRT::XSkinWeight& entry : list) entry.weight += delta;
}

void XSkinPruner::RemoveUnusedInfluences() {
    std::vector<bool> used(influences_.size());
    for (const WeightList& list : pointWeights_) {
        for (const YRT::XSkinWeight& entry : list) used[entry.index] = true;
    }

    std::vector<std::uint32_t> newIndex(influences_.size());
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < influences_.size(); ++i) {
        newIndex[i] = kept;
        if (used[i]) influences_[kept++] = influences_[i];
    }
    influences_.resize(kept);

    for (WeightList& list : pointWeights_) {
        for (YRT::XSkinWeight& entry : list) entry.index = newIndex[entry.index];
    }
}

}  // namespace YRU
