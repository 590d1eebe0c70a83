#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

struct XSkinWeight {
    float weight = 0;
    std::uint32_t index = 0;  ///< a position in the influence list, unchecked; not a node id

    friend bool operator==(const XSkinWeight&, const XSkinWeight&) = default;
};

/// The weights of one point.
using XSkinWeightArray = qvtl::vector<XSkinWeight>;
using XPointWeights = qvtl::vector<XSkinWeightArray>;

/// A smooth skin: for each point of a geometry, weights over a list of bones.
class XSkinCluster final : public NodeClass<XSkinCluster, XDeformer, XFn::kSkinCluster> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    using XDeformer::GetAffected;
    /// The first affected node, when it is a geometry.
    XGeometry* GetAffected() const;
    /// Adds the geometry, and sizes the weight lists to its points.
    bool SetAffected(const XGeometry* geometry);

    std::uint32_t GetNumInfluences() const { return static_cast<std::uint32_t>(influences_.size()); }
    /// The bone that a weight's index names.
    XBone* GetInfluence(std::size_t index) const;
    /// Replaces `bones` by the influences that are bones. Gaps are closed, so weights do not index it.
    void GetInfluences(XNodeList& bones) const;
    /// Weights follow their influence to its new position. Those of a dropped one move to influence 0.
    void SetInfluences(const XNodeList& bones);

    const XPointWeights& GetPointWeights() const { return pointWeights_; }
    void SetPointWeights(XPointWeights weights) { pointWeights_ = std::move(weights); }

    bool NodeDeath(XNodeId id) override;

    void AppendLinks(XIndexArray& ids) const override;

private:
    friend NodeClass;
    static FieldList Fields();

    void ReplaceInfluences(XIndexArray ids);

    XIndexArray influences_;
    XPointWeights pointWeights_;
};

/// The three array properties are only declared. Getting or setting "indices" or "joint_indices", as
/// either kind of array, is accepted and neither reads nor changes anything.
class XSkinClusterProperties final : public ClassProperties<XSkinCluster> {
public:
    using ClassProperties::ClassProperties;

private:
    bool Get(PropertyType type, const XBase* node, int id, void* value) const override;
    bool Set(PropertyType type, XBase* node, int id, const void* value) const override;
};

}  // namespace YRT
