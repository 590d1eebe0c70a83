#include <YRT/Geometry/Shape.h>

#include <YRT/Core/Instance.h>
#include <YRT/Core/Model.h>
#include <YRT/Rigging/Bone.h>
#include <YRT/Shading/Material.h>

namespace YRT {
namespace {

void IndexInstancesByShape(const XModel& model, LinkIndex<XInstance>& index) {
    XInstanceList instances;
    model.GetInstances(instances);
    index.reserve(instances.size());
    for (XInstance* instance : instances) index[instance->GetShapeId()].push_back(instance);
}

}  // namespace

bool XShape::GetObjectInstances(XInstanceList& instances) const {
    instances = {};
    for (const std::uint32_t id : instances_) {
        if (XInstance* instance = GetModel()->FindInstance(id)) Append(instances, instance);
    }
    return !instances.empty();
}

// Ids rise in the model's order, so a sorted list is in that order.
void XShape::PostLoad() {
    if (!IsFoundById()) return;
    for (const XInstance* instance : GetModel()->FindReferrers(GetID(), IndexInstancesByShape))
        instances_.push_back(instance->GetID());
    std::sort(instances_.begin(), instances_.end());
    instances_.erase(std::unique(instances_.begin(), instances_.end()), instances_.end());
}

void XShape::PreDelete(XNodeIdSet& doomed) {
    const XFlagStack& flags = GetModel()->GetDeleteFlags();
    XInstanceList instances;
    GetObjectInstances(instances);
    for (const XInstance* instance : instances) {
        const XBone* const parent = instance->GetParent();
        if (flags.IsSet(kDeleteParentBones) && parent && parent->GetApiType() == kBone)
            doomed.insert(parent->GetID());
        if (!flags.IsSet(kDeleteMaterials)) continue;
        for (std::size_t slot = 0; slot == 0 || slot < instance->GetNumMaterialGroups(); ++slot) {
            const XMaterial* const material = instance->GetMaterial(slot);
            if (material && material->GetNumUses() < 2) doomed.insert(material->GetID());
        }
    }
}

bool XShape::NodeDeath(XNodeId id) {
    const auto orphan = std::find_if(instances_.begin(), instances_.end(), [&](std::uint32_t instanceId) {
        const XInstance* const instance = GetModel()->FindInstance(instanceId);
        return instance && instance->GetParent() && instance->GetParent()->GetID() == id;
    });
    if (orphan == instances_.end()) return XBase::NodeDeath(id);
    GetModel()->DeleteInstance(*orphan);
    instances_.erase(orphan);
    return !instances_.empty();
}

}  // namespace YRT
