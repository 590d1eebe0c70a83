#include <YRT/Core/NodeCollection.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

#include <unordered_set>

namespace YRT {

FieldList XNodeCollection::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNodeCollection::items_>("num_items", LineList{}),
    };
    return kFields;
}

const XBaseProperties& XNodeCollection::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XNodeList>(1, "items", kPropArray, kBone)
            .Get<&XNodeCollection::GetItems>()
            .Set<&XNodeCollection::SetItems>(),
    };
    static const XNodeCollectionProperties properties(XBase::Properties(), kRows);
    return properties;
}

void XNodeCollection::SetItems(const XNodeList& nodes) {
    items_.clear();
    std::unordered_set<XNodeId> taken;
    for (const XBase* node : nodes) {
        if (IsValidNode(node) && taken.insert(node->GetID()).second) Append(items_, node->GetID());
    }
}

void XNodeCollection::GetItems(XNodeList& nodes) const {
    nodes = {};
    ResolveEach(items_, kBase, nodes);
}

bool XNodeCollection::NodeDeath(XNodeId id) {
    EraseFirst(items_, id);
    return XBase::NodeDeath(id);
}

}  // namespace YRT
