#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// The base of the deformers that apply a formula in the space of a handle.
class XNonLinearDeformer : public NodeClass<XNonLinearDeformer, XDeformer, XFn::kNonLinearDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBone* GetHandle() const;
    /// Refuses null too.
    bool SetHandle(const XBase* bone) { return bone && SetLink(handle_, bone, kBone); }

    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XNodeId handle_ = 0;
};

using XNonLinearDeformerProperties = ClassProperties<XNonLinearDeformer>;

}  // namespace YRT
