#pragma once

#include <maya/MFnLambertShader.h>

class MFnReflectShader : public MFnLambertShader {
    M_FUNCTION_SET(MFnReflectShader, MFn::kReflect);

    MColor specularColor(MStatus* status = nullptr) const;
    MStatus setSpecularColor(const MColor& value);
    MColor reflectedColor(MStatus* status = nullptr) const;
    MStatus setReflectedColor(const MColor& value);
    float reflectivity(MStatus* status = nullptr) const;
    MStatus setReflectivity(const float& value);
};
