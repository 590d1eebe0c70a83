#pragma once

#include <YRT/Shading/ShadingNode.h>

namespace YRT {

struct OldMaterial;

/// The base of everything that an instance can be shaded with.
class XMaterial : public NodeClass<XMaterial, XShadingNode, XFn::kMaterial> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetDiffuse() const { return colour_.value; }
    void SetDiffuse(const XRgba& colour) { colour_.value = colour; }
    XShadingNode* GetDiffuseInput() const { return SourceOf(colour_); }
    bool SetDiffuseInput(const XBase* node) { return Connect(colour_, node); }

    XHwShaderNode* GetHardwareShader() const;
    /// Refuses null, and what is no hardware shader.
    bool SetHardwareShader(const XBase* shader);

    /// Appends the instances that use this material, each once for every group that does.
    bool GetInstances(XInstanceList& instances) const;
    /// How many GetInstances would append.
    std::size_t GetNumUses() const;

    bool ReadChunk(TextReader& in) override;
    bool DoData(XFileIO& io) override;

protected:
    void ListInputs(InputList& inputs) override;
    /// Takes the class's share of an older file's material. The fields without a first version follow it.
    virtual void KeepOldValues(const OldMaterial& old);

private:
    friend NodeClass;
    static FieldList Fields();

    XNodeId hardwareShader_ = 0;
    XShadingInput colour_{"colour", XRgba{0.65f, 0.65f, 0.65f, 1}};
};

using XMaterialProperties = ClassProperties<XMaterial>;

}  // namespace YRT
