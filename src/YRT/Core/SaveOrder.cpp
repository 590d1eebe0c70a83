#include <YRT/Core/SaveOrder.h>

#include <YRT/Animation/AnimationTake.h>
#include <YRT/Core/Model.h>

#include <array>
#include <functional>
#include <iterator>
#include <unordered_set>

namespace YRT {
namespace {

struct SaveGroup {
    XFn::Type type;
    unsigned flag;
};

// The nodes of none of these follow them, and are always written.
constexpr SaveGroup kSaveGroups[] = {
    {XFn::kTexPlacement2D, kSaveTextures},
    {XFn::kTexture, kSaveTextures},
    {XFn::kMaterial, kSaveMaterials},
    {XFn::kShape, kSaveShapes},
    {XFn::kBone, kSaveBones},
    {XFn::kDeformer, kSaveDeformers},
};
constexpr std::size_t kOtherNodes = std::size(kSaveGroups);

std::size_t SaveGroupOf(const XBase& node) {
    std::size_t group = 0;
    while (group < kOtherNodes && !node.HasFn(kSaveGroups[group].type)) ++group;
    return group;
}

bool SavesGroup(const XModel& model, std::size_t group) {
    return group >= kOtherNodes || model.GetSaveFlags().IsSet(kSaveGroups[group].flag);
}

/// Whether the node is a take that animates a node of its own group, which it cannot be read before.
bool MustFollowItsGroup(const XBase* node) {
    const auto* const take = NodeCast<XAnimationTake>(node);
    for (std::size_t i = 0; take && i < take->GetNumAnimatedNodes(); ++i) {
        const XBase* const animated = take->GetAnimatedNode(i)->GetNode();
        if (animated && SaveGroupOf(*animated) == kOtherNodes) return true;
    }
    return false;
}

/// Moves such takes to the end. A file may even have one animate another, which then comes first.
void PutTakesAfterTheirNodes(std::vector<XBase*>& nodes) {
    const auto firstLate = std::stable_partition(nodes.begin(), nodes.end(), std::not_fn(MustFollowItsGroup));
    const std::vector<XBase*> late(firstLate, nodes.end());
    nodes.erase(firstLate, nodes.end());

    std::unordered_set<XBase*> waiting(late.begin(), late.end());
    std::vector<std::pair<XAnimationTake*, std::size_t>> path;  // each with the record to look at next
    const auto enter = [&](XBase* node) {
        if (waiting.erase(node) != 0) path.emplace_back(NodeCast<XAnimationTake>(node), 0);
    };
    for (XBase* node : late) {
        for (enter(node); !path.empty();) {
            auto& [take, next] = path.back();
            if (const XTakeNode* record = take->GetAnimatedNode(next++)) {
                enter(record->GetNode());
            } else {
                nodes.push_back(take);
                path.pop_back();
            }
        }
    }
}

}  // namespace

bool PassesSaveFlags(const XBase& node) { return SavesGroup(*node.GetModel(), SaveGroupOf(node)); }

std::vector<XBase*> NodesInSaveOrder(const XModel& model) {
    std::array<std::vector<XBase*>, kOtherNodes + 1> groups;
    for (XBase* node : model.GetNodes()) groups[SaveGroupOf(*node)].push_back(node);
    PutTakesAfterTheirNodes(groups[kOtherNodes]);

    std::vector<XBase*> ordered;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (SavesGroup(model, group))
            ordered.insert(ordered.end(), groups[group].begin(), groups[group].end());
    }
    return ordered;
}

}  // namespace YRT
