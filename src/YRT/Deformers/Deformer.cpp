#include <YRT/Deformers/Deformer.h>

#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

#include <unordered_set>

namespace YRT {
namespace {

/// The blank after the count is there even when no id follows.
struct AffectedList : InlineList {
    static void Write(TextWriter& out, const XIndexArray& ids) {
        InlineList::Write(out, ids);
        if (ids.empty()) out << ' ';
    }
};

}  // namespace

FieldList XDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XDeformer::affected_>("affected", AffectedList{}),
        Member<&XDeformer::envelopeWeight_>("envelope_weight").Since(4),
    };
    return kFields;
}

const XBaseProperties& XDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XNodeList>(1, "affected", 0, kGeometry)
            .Get<&XDeformer::ListAffected>()
            .Set<&XDeformer::ReplaceAffected>(),
        Property<float>(2, "envelope_weight", kPropAnimatable).Member<&XDeformer::envelopeWeight_>(),
    };
    static const XDeformerProperties properties(XBase::Properties(), kRows);
    return properties;
}

bool XDeformer::AddAffected(const XBase* geometry) {
    if (!geometry || !geometry->HasFn(kGeometry)) return false;
    if (std::find(affected_.begin(), affected_.end(), geometry->GetID()) != affected_.end()) return false;
    Append(affected_, geometry->GetID());
    return true;
}

bool XDeformer::RemoveAffected(std::size_t index) {
    if (index >= affected_.size()) return false;
    affected_.erase(affected_.begin() + index);
    return true;
}

void XDeformer::ListAffected(XNodeList& nodes) const {
    for (const XNodeId id : affected_) Append(nodes, Resolve(id));
}

void XDeformer::ReplaceAffected(const XNodeList& nodes) {
    affected_.clear();
    std::unordered_set<XNodeId> taken;
    for (const XBase* geometry : NodesOfType(nodes, kGeometry)) {
        if (taken.insert(geometry->GetID()).second) Append(affected_, geometry->GetID());
    }
}

void XDeformer::DeleteParts(std::initializer_list<XNodeId> parts, XNodeIdSet& doomed) const {
    if (!GetModel()->GetDeleteFlags().IsSet(kDeleteDeformerParts)) return;
    for (const XNodeId id : parts) {
        if (id != 0) doomed.insert(id);
    }
}

bool XDeformer::NodeDeath(XNodeId id) {
    if (EraseFirst(affected_, id) && affected_.empty()) return false;
    return XBase::NodeDeath(id);
}

void XDeformer::AppendLinks(XIndexArray& ids) const {
    XBase::AppendLinks(ids);
    for (const XNodeId geometry : affected_) Append(ids, geometry);
}

}  // namespace YRT
