#pragma once

#include <YRT/Shading/Lambert.h>

namespace YRT {

/// The base of the materials with a highlight.
class XSpecular : public NodeClass<XSpecular, XLambert, XFn::kSpecular> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetSpecular() const { return specular_.value; }
    void SetSpecular(const XRgba& colour) { specular_.value = colour; }
    XShadingNode* GetSpecularInput() const { return SourceOf(specular_); }
    bool SetSpecularInput(const XBase* node) { return Connect(specular_, node); }

    /// A Phong stores it and a Blinn derives it; the other classes lose it in a save.
    float GetShininess() const { return shininess_; }
    void SetShininess(float value) { shininess_ = value; }

protected:
    void ListInputs(InputList& inputs) override;
    void KeepOldValues(const OldMaterial& old) override;

    float shininess_ = 0;

private:
    friend NodeClass;
    static FieldList Fields();

    XShadingInput specular_{"specular_colour"};
};

using XSpecularProperties = ClassProperties<XSpecular>;

}  // namespace YRT
