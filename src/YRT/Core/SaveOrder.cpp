#include <YRT/Core/SaveOrder.h>

#include <YRT/Core/Model.h>

#include <array>
#include <iterator>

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

}  // namespace

bool PassesSaveFlags(const XBase& node) { return SavesGroup(*node.GetModel(), SaveGroupOf(node)); }

std::vector<XBase*> NodesInSaveOrder(const XModel& model) {
    std::array<std::vector<XBase*>, kOtherNodes + 1> groups;
    for (XBase* node : model.GetNodes()) groups[SaveGroupOf(*node)].push_back(node);

    std::vector<XBase*> ordered;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (SavesGroup(model, group))
            ordered.insert(ordered.end(), groups[group].begin(), groups[group].end());
    }
    return ordered;
}

}  // namespace YRT
