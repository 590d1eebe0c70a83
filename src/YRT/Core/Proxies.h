#pragma once

#include <YRT/Core/NewNode.h>
#include <YRT/Deformers/Deformer.h>
#include <YRT/Dynamics/Emitter.h>
#include <YRT/Dynamics/Field.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Lights/Light.h>
#include <YRT/Shading/HwShaderNode.h>
#include <YRT/Shading/Material.h>

namespace YRT {

/// A node of a type that its file declares: a `Base` with a definition and a body text.
///
/// The body that a file holds is passed over, and custom nodes do not survive the binary form, whose
/// record names no definition.
template <class Base, XFn::Type TypeNumber>
class PxNewNode : public NodeClass<PxNewNode<Base, TypeNumber>, Base, TypeNumber> {
public:
    PxNewNode(XModel* model, const XNewNodeType* definition)
        : PxNewNode::NodeClass(model), definition_(definition) {}

    const XNewNodeType* GetDefinition() const override { return definition_; }
    virtual const char* GetHeader() const { return definition_ ? definition_->GetHeader() : nullptr; }
    /// What to write after the base class's lines. No token of it may begin with "}".
    void SetBodyText(std::string text) { bodyText_ = std::move(text); }

    virtual bool WriteData(TextWriter& out) const {
        if (!bodyText_.empty()) out << bodyText_ << (bodyText_.back() == '\n' ? "" : "\n");
        return out.Good();
    }
    /// Lets a derived class read the body.
    virtual bool ReadData(TextReader& in) { return in.Good(); }

    bool WriteChunk(TextWriter& out) const override { return Base::WriteChunk(out) && WriteData(out); }
    bool ReadChunk(TextReader& in) override {
        if (!Base::ReadChunk(in)) return false;
        ReadData(in);  // what it leaves is passed over with the chunk's tail
        return in.Good();
    }
    void Copy(const XBase* /*source*/) override {}

private:
    const XNewNodeType* definition_;
    std::string bodyText_;
};

using PxNode = PxNewNode<XBase, XFn::kPxNode>;
using PxMaterialNode = PxNewNode<XMaterial, XFn::kPxMaterialNode>;
using PxShapeNode = PxNewNode<XShape, XFn::kPxShapeNode>;
using PxLightNode = PxNewNode<XLight, XFn::kPxLightNode>;
using PxTransformNode = PxNewNode<XBone, XFn::kPxTransformNode>;
using PxEmitterNode = PxNewNode<XEmitter, XFn::kPxEmitterNode>;
using PxFieldNode = PxNewNode<XField, XFn::kPxFieldNode>;
using PxDeformerNode = PxNewNode<XDeformer, XFn::kPxDeformerNode>;
using PxAnimNode = PxNewNode<XBase, XFn::kPxAnimNode>;
using PxHwShaderNode = PxNewNode<XHwShaderNode, XFn::kPxHwShaderNode>;

}  // namespace YRT
