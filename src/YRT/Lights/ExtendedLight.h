#pragma once

#include <YRT/Lights/Light.h>

namespace YRT {

/// The base of the lights that decay and can cast depth-map shadows.
class XExtendedLight : public NodeClass<XExtendedLight, XLight, XFn::kExtendedLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    bool GetUseDepthMapShadows() const { return useDepthMapShadows_; }
    void SetUseDepthMapShadows(bool use) { useDepthMapShadows_ = use; }
    bool GetCastsSoftShadows() const { return castsSoftShadows_; }
    void SetCastsSoftShadows(bool casts) { castsSoftShadows_ = casts; }
    float GetShadowRadius() const { return shadowRadius_; }
    void SetShadowRadius(float radius) { shadowRadius_ = radius; }
    float GetDecayRate() const { return decayRate_; }
    void SetDecayRate(float rate) { decayRate_ = rate; }
    float GetDepthMapFilterSize() const { return depthMapFilterSize_; }
    void SetDepthMapFilterSize(float size) { depthMapFilterSize_ = size; }
    float GetDepthMapResolution() const { return depthMapResolution_; }
    void SetDepthMapResolution(float resolution) { depthMapResolution_ = resolution; }
    float GetDepthMapBias() const { return depthMapBias_; }
    void SetDepthMapBias(float bias) { depthMapBias_ = bias; }

private:
    friend NodeClass;
    static FieldList Fields();

    bool useDepthMapShadows_ = false;
    bool castsSoftShadows_ = false;
    float shadowRadius_ = 0;
    float decayRate_ = 0;
    float depthMapFilterSize_ = 1;
    float depthMapResolution_ = 512;
    float depthMapBias_ = 0.01f;
};

using XExtendedLightProperties = ClassProperties<XExtendedLight>;

}  // namespace YRT
