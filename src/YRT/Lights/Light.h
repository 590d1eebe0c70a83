#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// What every light has. Files hold neither colour's alpha.
class XLight : public NodeClass<XLight, XShape, XFn::kLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetColour() const { return colour_; }
    void GetColour(XRgba& colour) const { colour = colour_; }
    void SetColour(const XRgba& colour) { colour_ = colour; }
    float GetIntensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    const XRgba& GetShadowColour() const { return shadowColour_; }
    void GetShadowColour(XRgba& colour) const { colour = shadowColour_; }
    void SetShadowColour(const XRgba& colour) { shadowColour_ = colour; }
    bool GetEmitAmbient() const { return emitAmbient_; }
    void SetEmitAmbient(bool emit) { emitAmbient_ = emit; }
    bool GetEmitDiffuse() const { return emitDiffuse_; }
    void SetEmitDiffuse(bool emit) { emitDiffuse_ = emit; }
    bool GetEmitSpecular() const { return emitSpecular_; }
    void SetEmitSpecular(bool emit) { emitSpecular_ = emit; }

private:
    friend NodeClass;
    static FieldList Fields();

    XRgba colour_{0.9f, 0.9f, 0.9f, 1};
    float intensity_ = 1;
    XRgba shadowColour_;
    bool emitAmbient_ = false;
    bool emitDiffuse_ = false;
    bool emitSpecular_ = false;
};

using XLightProperties = ClassProperties<XLight>;

}  // namespace YRT
