#pragma once

#include <YRT/Lights/ExtendedLight.h>

namespace YRT {

/// Light in parallel rays.
class XDirectionalLight final : public NodeClass<XDirectionalLight, XExtendedLight, XFn::kDirectionalLight> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetShadowAngle() const { return shadowAngle_; }
    void SetShadowAngle(float angle) { shadowAngle_ = angle; }

private:
    friend NodeClass;
    static FieldList Fields();

    float shadowAngle_ = 0;
};

using XDirectionalLightProperties = ClassProperties<XDirectionalLight>;

}  // namespace YRT
