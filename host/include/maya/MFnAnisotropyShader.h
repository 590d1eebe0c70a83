#pragma once

#include <maya/MFnReflectShader.h>

class MFnAnisotropyShader : public MFnReflectShader {
    M_FUNCTION_SET(MFnAnisotropyShader, MFn::kAnisotropy);

    MObject create(bool visible = true, MStatus* status = nullptr);

    MColor tangentUCamera(MStatus* status = nullptr) const;
    MStatus setTangentUCamera(const MColor& value);
    MColor tangentVCamera(MStatus* status = nullptr) const;
    MStatus setTangentVCamera(const MColor& value);
    float correlationX(MStatus* status = nullptr) const;
    MStatus setCorrelationX(const float& value);
    float correlationY(MStatus* status = nullptr) const;
    MStatus setCorrelationY(const float& value);
    float roughness(MStatus* status = nullptr) const;
    MStatus setRoughness(const float& value);
    float rotateAngle(MStatus* status = nullptr) const;
    MStatus setRotateAngle(const float& value);
    float refractiveIndex(MStatus* status = nullptr) const;
    MStatus setRefractiveIndex(const float& value);
    bool anisotropicReflectivity(MStatus* status = nullptr) const;
    MStatus setAnisotropicReflectivity(const bool& value);
};
