#pragma once

#include <YRT/Shading/Material.h>

namespace YRT {

/// An unlit material, and the base of the layered and ramp shaders.
class XSurfaceShader : public NodeClass<XSurfaceShader, XMaterial, XFn::kSurfaceShader> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetTransparency() const { return transparency_.value; }
    void SetTransparency(const XRgba& colour) { transparency_.value = colour; }
    XShadingNode* GetTransparencyInput() const { return SourceOf(transparency_); }
    bool SetTransparencyInput(const XBase* node) { return Connect(transparency_, node); }

protected:
    void ListInputs(InputList& inputs) override;
    void KeepOldValues(const OldMaterial& old) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XShadingInput transparency_{"transparency"};
};

using XSurfaceShaderProperties = ClassProperties<XSurfaceShader>;

}  // namespace YRT
