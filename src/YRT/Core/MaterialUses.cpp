#include <YRT/Core/MaterialUses.h>

#include <YRT/Core/Instance.h>
#include <YRT/Core/Model.h>

namespace YRT {
namespace {

/// Calls `use` with the id of each material that the instance uses, once for each use.
template <class Use>
void ForEachUse(const XInstance& instance, Use use) {
    for (std::size_t slot = 0; slot == 0 || slot < instance.GetNumMaterialGroups(); ++slot) {
        if (const XNodeId material = instance.GetMaterialId(slot)) use(material);
    }
}

/// An id that is no material's is used by no instance.
bool IsMaterial(const XModel& model, XNodeId id) {
    const XBase* const node = model.FindNode(id);
    return node && node->HasFn(XFn::kMaterial);
}

}  // namespace

void MaterialUses::Clear() {
    if (!counts_.empty()) counts_ = {};
    if (!users_.empty()) users_ = {};
    counted_ = listed_ = false;
}

std::size_t MaterialUses::Count(const XModel& model, XNodeId material) {
    if (!IsMaterial(model, material)) return 0;
    if (!counted_) {
        XInstanceList instances;
        model.GetInstances(instances);
        for (const XInstance* instance : instances)
            ForEachUse(*instance, [&](XNodeId used) { ++counts_[used]; });
        counted_ = true;
    }
    const auto found = counts_.find(material);
    return found == counts_.end() ? 0 : found->second;
}

void MaterialUses::List(const XModel& model, XNodeId material, XInstanceList& instances) {
    if (!IsMaterial(model, material)) return;
    if (!listed_) {
        users_ = {};
        XInstanceList all;
        model.GetInstances(all);
        for (XInstance* instance : all)
            ForEachUse(*instance, [&](XNodeId used) { users_[used].push_back(instance); });
        listed_ = true;
    }
    const auto found = users_.find(material);
    if (found == users_.end()) return;
    instances.reserve_ahead(found->second.size());
    for (XInstance* instance : found->second) instances.push_back(instance);
}

void MaterialUses::Update(const XInstance& instance, bool add) {
    listed_ = false;
    if (!counted_) return;
    ForEachUse(instance, [&](XNodeId used) {
        std::size_t& count = counts_[used];
        count = add ? count + 1 : count - 1;
    });
}

}  // namespace YRT
