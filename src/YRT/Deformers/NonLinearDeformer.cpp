#include <YRT/Deformers/NonLinearDeformer.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Rigging/Bone.h>

namespace YRT {

FieldList XNonLinearDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearDeformer::handle_>("handle"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XBase*>(3, "handle", 0, kBone)
            .Get<&XNonLinearDeformer::GetHandle>()
            .SetChecked<&XNonLinearDeformer::SetHandle>(),
    };
    static const XNonLinearDeformerProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

XBone* XNonLinearDeformer::GetHandle() const { return Resolve<XBone>(handle_); }

bool XNonLinearDeformer::NodeDeath(XNodeId id) {
    if (handle_ == id) handle_ = 0;
    return XDeformer::NodeDeath(id);
}

}  // namespace YRT
