#include <YRT/Shading/Material.h>

#include <YRT/Core/Instance.h>
#include <YRT/Core/Model.h>

namespace YRT {
namespace {

void IndexInstancesByMaterial(const XModel& model, LinkIndex<XInstance>& index) {
    XInstanceList instances;
    model.GetInstances(instances);
    for (XInstance* instance : instances) {
        for (std::size_t slot = 0; slot == 0 || slot < instance->GetNumMaterialGroups(); ++slot) {
            if (const XMaterial* material = instance->GetMaterial(slot))
                index[material->GetID()].push_back(instance);
        }
    }
}

}  // namespace

bool XMaterial::GetInstances(XInstanceList& instances) const {
    for (XInstance* instance : GetModel()->FindReferrers(GetID(), IndexInstancesByMaterial))
        Append(instances, instance);
    return true;
}

std::size_t XMaterial::GetNumUses() const {
    return GetModel()->FindReferrers(GetID(), IndexInstancesByMaterial).size();
}

}  // namespace YRT
