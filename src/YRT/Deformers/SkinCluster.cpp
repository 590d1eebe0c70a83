#include <YRT/Deformers/SkinCluster.h>

#include <YRT/Core/Logger.h>
#include <YRT/Geometry/Geometry.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Rigging/Bone.h>

#include <unordered_map>

namespace YRT {
namespace {

static_assert(sizeof(XSkinWeight) == 8, "weights are moved as they lie in memory");

constexpr int kIndicesProperty = 5;
constexpr int kJointIndicesProperty = 7;

bool IsDeclaredOnly(PropertyType type, int id) {
    const bool isArray = type == kPropIndexList || type == kPropFloatArray;
    return isArray && (id == kIndicesProperty || id == kJointIndicesProperty);
}

/// A line for each point: a count, then pairs of index and weight.
struct SkinWeightLines : Plain {
    static bool Read(TextReader& in, XPointWeights& points) {
        std::uint32_t count = 0;
        if (!in.ReadCount(count) || !in.Expect("weights")) return false;
        points.resize(count);
        for (XSkinWeightArray& weights : points) {
            if (!in.ReadCount(count, kTokensOf<XSkinWeight>)) return false;
            weights.resize(count);
            for (XSkinWeight& entry : weights) {
                if (!in.Read(entry.index, entry.weight)) return false;
            }
        }
        return true;
    }

    static void Write(TextWriter& out, const XPointWeights& points) {
        out << points.size() << "\n\tweights";
        for (const XSkinWeightArray& weights : points) {
            out << "\n\t\t" << weights.size() << '\t';
            for (const XSkinWeight& entry : weights) out << ' ' << entry.index << ' ' << entry.weight;
        }
    }
};

}  // namespace

FieldList XSkinCluster::Fields() {
    static constexpr Field kFields[] = {
        Member<&XSkinCluster::influences_>("num_influences", IdLine{}),
        Member<&XSkinCluster::pointWeights_>("num_points", SkinWeightLines{}),
    };
    return kFields;
}

const XBaseProperties& XSkinCluster::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XNodeList>(3, "influences", 0, kBone)
            .Get<&XSkinCluster::GetInfluences>()
            .Set([](XSkinCluster& skin, const XNodeList& nodes) {
                skin.SetInfluences(NodesOfType(nodes, kBone));
            }),
        Property<XBase*>(4, "affected", 0, kGeometry)
            .Get([](const XSkinCluster& skin) { return skin.GetAffected(); })
            .Set([](XSkinCluster& skin, XBase* node) {
                const auto* const geometry = NodeCast<XGeometry>(node);
                skin.SetAffected(geometry);
                return geometry != nullptr;
            }),
        Property<XIndexArray>(kIndicesProperty, "indices"),
        Property<XFloatArray>(6, "weights"),
        Property<XIndexArray>(kJointIndicesProperty, "joint_indices"),
    };
    static const XSkinClusterProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

bool XSkinClusterProperties::Get(PropertyType type, const XBase* node, int id, void* value) const {
    if (IsDeclaredOnly(type, id)) return NodeCast<XSkinCluster>(node) != nullptr;
    return ClassProperties::Get(type, node, id, value);
}

bool XSkinClusterProperties::Set(PropertyType type, XBase* node, int id, const void* value) const {
    if (IsDeclaredOnly(type, id)) return NodeCast<XSkinCluster>(node) != nullptr;
    return ClassProperties::Set(type, node, id, value);
}

XGeometry* XSkinCluster::GetAffected() const { return NodeCast<XGeometry>(GetAffected(0)); }

bool XSkinCluster::SetAffected(const XGeometry* geometry) {
    if (!geometry) return false;
    if (!AddAffected(geometry)) {
        LogWarning("XSkinCluster::SetAffected: adding geometry that is already affected");
        return false;
    }
    pointWeights_.resize(geometry->GetNumPoints());
    return true;
}

XBone* XSkinCluster::GetInfluence(std::size_t index) const {
    return Resolve<XBone>(ElementOr(influences_, index));
}

void XSkinCluster::GetInfluences(XNodeList& bones) const {
    bones = {};
    ResolveEach(influences_, kBone, bones);
}

void XSkinCluster::SetInfluences(const XNodeList& bones) {
    XIndexArray ids;
    for (const XBase* bone : bones) {
        if (bone) Append(ids, bone->GetID());
    }
    ReplaceInfluences(std::move(ids));
}

void XSkinCluster::ReplaceInfluences(XIndexArray ids) {
    std::unordered_map<XNodeId, std::uint32_t> positions;
    for (std::uint32_t i = 0; i < ids.size(); ++i) positions.emplace(ids[i], i);
    XIndexArray newIndices(influences_.size());
    for (std::size_t i = 0; i < influences_.size(); ++i) {
        if (const auto found = positions.find(influences_[i]); found != positions.end())
            newIndices[i] = found->second;
    }

    for (XSkinWeightArray& weights : pointWeights_) {
        for (XSkinWeight& entry : weights) entry.index = ElementOr(newIndices, entry.index);
    }
    influences_ = std::move(ids);
}

bool XSkinCluster::NodeDeath(XNodeId id) {
    XIndexArray remaining = influences_;
    remaining.erase(std::remove(remaining.begin(), remaining.end(), id), remaining.end());
    if (remaining.size() != influences_.size()) ReplaceInfluences(std::move(remaining));
    return XDeformer::NodeDeath(id);
}

void XSkinCluster::AppendLinks(XIndexArray& ids) const {
    XDeformer::AppendLinks(ids);
    for (const XNodeId bone : influences_) Append(ids, bone);
}

}  // namespace YRT
