#pragma once

#include <YRT/Deformers/SkinCluster.h>

#include <vector>

namespace YRU {

/// The one table of weights that a geometry's first skin cluster and all its joint clusters come to.
///
/// Each point has at most the given number of entries, by ascending weight, and each influence is used by
/// some point. Entries that name no point or no influence, and weights that are not finite, are left out.
class XSkinPruner {
public:
    XSkinPruner(const YRT::XGeometry& geometry, std::uint16_t maxInfluences);

    std::uint32_t GetNumInfluences() const { return static_cast<std::uint32_t>(influences_.size()); }
    /// The id of a bone; 0 for an influence of the skin that is none, and past the end.
    YRT::XNodeId GetInfluence(std::size_t index) const {
        return index < influences_.size() ? influences_[index] : 0;
    }

    std::uint32_t GetNumVertices() const { return static_cast<std::uint32_t>(pointWeights_.size()); }
    /// Leaves `weights` as it is past the end.
    void GetVertexWeights(std::size_t point, YRT::XSkinWeightArray& weights) const;

private:
    using WeightList = std::vector<YRT::XSkinWeight>;

    void CollectSkin(const YRT::XSkinCluster& skin);
    void CollectJointClusters(const YRT::XNodeList& queue);
    void AddWeight(std::size_t point, YRT::XSkinWeight entry);
    static void LimitInfluences(WeightList& list, std::size_t limit);
    static void NormalizeWeights(WeightList& list);
    void RemoveUnusedInfluences();

    std::vector<YRT::XNodeId> influences_;
    std::vector<WeightList> pointWeights_;
};

}  // namespace YRU
