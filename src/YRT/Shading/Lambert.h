#pragma once

#include <YRT/Shading/Material.h>

namespace YRT {

/// A matt material, and the base of those with a highlight.
class XLambert : public NodeClass<XLambert, XMaterial, XFn::kLambert> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetAmbient() const { return ambient_.value; }
    void SetAmbient(const XRgba& colour) { ambient_.value = colour; }
    XShadingNode* GetAmbientInput() const { return SourceOf(ambient_); }
    bool SetAmbientInput(const XBase* node) { return Connect(ambient_, node); }

    const XRgba& GetEmission() const { return incandescence_.value; }
    void SetEmission(const XRgba& colour) { incandescence_.value = colour; }
    XShadingNode* GetEmissionInput() const { return SourceOf(incandescence_); }
    bool SetEmissionInput(const XBase* node) { return Connect(incandescence_, node); }

    const XRgba& GetTransparency() const { return transparency_.value; }
    void SetTransparency(const XRgba& colour) { transparency_.value = colour; }
    XShadingNode* GetTransparencyInput() const { return SourceOf(transparency_); }
    bool SetTransparencyInput(const XBase* node) { return Connect(transparency_, node); }

    // The setters take null or any node of this model; the getters answer only a map of their kind.
    XBumpMap* GetBumpMap() const;
    bool SetBumpMap(const XBase* map) { return Connect(bumpMap_, map, kBase); }
    XEnvmapBaseTexture* GetEnvMap() const;
    bool SetEnvMap(const XBase* map) { return SetLink(envMap_, map); }

protected:
    void ListInputs(InputList& inputs) override;
    void KeepOldValues(const OldMaterial& old) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XShadingInput ambient_{"ambient_colour", XRgba{0.2f, 0.2f, 0.2f, 1}};
    XShadingInput incandescence_{"incandescence"};
    XShadingInput transparency_{"transparency"};
    XShadingInput bumpMap_{"bump_map"};  // files hold only its node
    XNodeId envMap_ = 0;                 // no input: it is not counted as a reference, and outlives its node
};

using XLambertProperties = ClassProperties<XLambert>;

}  // namespace YRT
