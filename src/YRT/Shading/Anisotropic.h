#pragma once

#include <YRT/Shading/Specular.h>

namespace YRT {

/// A material with a grooved surface, whose highlight depends on the direction.
class XAnisotropic final : public NodeClass<XAnisotropic, XSpecular, XFn::kAnisotropic> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XRgba& GetTangentU() const { return tangentU_; }
    void SetTangentU(const XRgba& tangent) { tangentU_ = tangent; }
    const XRgba& GetTangentV() const { return tangentV_; }
    void SetTangentV(const XRgba& tangent) { tangentV_ = tangent; }
    float GetCorrelationX() const { return correlationX_; }
    void SetCorrelationX(float value) { correlationX_ = value; }
    float GetCorrelationY() const { return correlationY_; }
    void SetCorrelationY(float value) { correlationY_ = value; }
    float GetRoughness() const { return roughness_; }
    void SetRoughness(float value) { roughness_ = value; }
    float GetRotateAngle() const { return rotateAngle_; }
    void SetRotateAngle(float value) { rotateAngle_ = value; }
    float GetRefractiveIndex() const { return refractiveIndex_; }
    void SetRefractiveIndex(float value) { refractiveIndex_ = value; }
    bool GetAnisotropicReflectivity() const { return anisotropicReflectivity_; }

private:
    friend NodeClass;
    static FieldList Fields();

    XRgba tangentU_;
    XRgba tangentV_;
    float correlationX_ = 0;
    float correlationY_ = 0;
    float roughness_ = 0;
    float rotateAngle_ = 0;
    float refractiveIndex_ = 0;
    bool anisotropicReflectivity_ = false;
};

using XAnisotropicProperties = ClassProperties<XAnisotropic>;

}  // namespace YRT
