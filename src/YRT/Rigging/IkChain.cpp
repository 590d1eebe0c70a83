#include <YRT/Rigging/IkChain.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Rigging/Bone.h>

namespace YRT {

FieldList XIkChain::Fields() {
    static constexpr Field kFields[] = {
        Member<&XIkChain::handle_>("handle"),
        Member<&XIkChain::priority_>("priority"),
        Member<&XIkChain::maxIterations_>("max_iterations"),
        Member<&XIkChain::weight_>("weight").NoLineBreak(),
        Member<&XIkChain::poweight_>("poweight").NoLineBreak(),
        Member<&XIkChain::tolerance_>("tolerance").NoLineBreak(),
        Member<&XIkChain::stickiness_>("stickiness").NoLineBreak(),
        Member<&XIkChain::poleVector_>("pole_vector"),
        Member<&XIkChain::poleConstraint_>("pole_constraint").NoLineBreak(),
        Member<&XIkChain::chain_>("chain", IdLine{}),
    };
    return kFields;
}

const XBaseProperties& XIkChain::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XNodeList>(1, "chain", kPropArray, kBone)
            .Get<&XIkChain::GetChain>()
            .Set([](XIkChain& chain, const XNodeList& nodes) { chain.SetChain(NodesOfType(nodes, kBone)); }),
        Property<XBase*>(2, "handle", 0, kBone).Get<&XIkChain::GetHandle>().Set<&XIkChain::SetHandle>(),
        // These two have the opposite signedness of their fields.
        Property<std::uint32_t>(3, "priority").Member<&XIkChain::priority_>(),
        Property<std::int32_t>(4, "max_iterations").Member<&XIkChain::maxIterations_>(),
        Property<float>(5, "weight").Member<&XIkChain::weight_>(),
        Property<float>(6, "poweight").Member<&XIkChain::poweight_>(),
        Property<float>(7, "tolerance").Member<&XIkChain::tolerance_>(),
        Property<float>(8, "stickiness").Member<&XIkChain::stickiness_>(),
        Property<XVec3>(9, "pole_vector").Member<&XIkChain::poleVector_>(),
        Property<XBase*>(10, "pole_constraint", 0, kBone)
            .Get<&XIkChain::GetPoleConstraint>()
            .Set<&XIkChain::SetPoleConstraint>(),
    };
    static const XIkChainProperties properties(XBase::Properties(), kRows);
    return properties;
}

XBone* XIkChain::GetHandle() const { return Resolve<XBone>(handle_); }

XBone* XIkChain::GetPoleConstraint() const { return Resolve<XBone>(poleConstraint_); }

void XIkChain::GetChain(XNodeList& bones) const {
    bones = {};
    for (const XNodeId id : chain_) {
        if (XBase* node = Resolve(id)) Append(bones, node->HasFn(kBone));
    }
}

bool XIkChain::SetChain(const XNodeList& bones) {
    XIndexArray ids(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const XBone* const bone = NodeCast<XBone>(bones[i]);
        if (!IsValidNode(bone) || (i > 0 && bone->GetParent() != bones[i - 1])) return false;
        ids[i] = bone->GetID();
    }
    chain_ = std::move(ids);
    return true;
}

bool XIkChain::NodeDeath(XNodeId id) {
    EraseFirst(chain_, id);
    if (poleConstraint_ == id) poleConstraint_ = 0;
    if (handle_ == id) handle_ = 0;
    return XBase::NodeDeath(id);
}

}  // namespace YRT
