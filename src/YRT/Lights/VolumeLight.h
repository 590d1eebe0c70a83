#pragma once

#include <YRT/Lights/ExtendedLight.h>
#include <YRT/Lights/LightRamp.h>

namespace YRT {

/// Light within a volume, shaped by two ramps.
class XVolumeLight final : public NodeClass<XVolumeLight, XExtendedLight, XFn::kVolumeLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// In degrees.
    float GetArc() const { return arc_; }
    void SetArc(float arc) { arc_ = arc; }
    float GetConeEndRadius() const { return coneEndRadius_; }
    void SetConeEndRadius(float radius) { coneEndRadius_ = radius; }
    const XLightRamp& GetColourRamp() const { return colourRamp_; }
    void SetColourRamp(XLightRamp ramp) { colourRamp_ = std::move(ramp); }
    const XLightRamp& GetPenumbraRamp() const { return penumbraRamp_; }
    void SetPenumbraRamp(XLightRamp ramp) { penumbraRamp_ = std::move(ramp); }

private:
    friend NodeClass;
    static FieldList Fields();

    float arc_ = 360;
    float coneEndRadius_ = 0;
    XLightRamp colourRamp_ = XLightRamp::Rising(XLightRamp::kColours);
    XLightRamp penumbraRamp_ = XLightRamp::Rising(XLightRamp::kFloats);
};

using XVolumeLightProperties = ClassProperties<XVolumeLight>;

}  // namespace YRT
