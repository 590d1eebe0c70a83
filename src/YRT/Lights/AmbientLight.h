#pragma once

#include <YRT/Lights/Light.h>

namespace YRT {

/// Light that comes from all sides.
class XAmbientLight final : public NodeClass<XAmbientLight, XLight, XFn::kAmbientLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetAmbientShade() const { return ambientShade_; }
    void SetAmbientShade(float shade) { ambientShade_ = shade; }
    bool GetCastsSoftShadows() const { return castsSoftShadows_; }
    void SetCastsSoftShadows(bool casts) { castsSoftShadows_ = casts; }
    float GetShadowRadius() const { return shadowRadius_; }
    void SetShadowRadius(float radius) { shadowRadius_ = radius; }

private:
    friend NodeClass;
    static FieldList Fields();

    float ambientShade_ = 0;
    bool castsSoftShadows_ = false;
    float shadowRadius_ = 100;
};

using XAmbientLightProperties = ClassProperties<XAmbientLight>;

}  // namespace YRT
