#pragma once

#include <maya/MFnReflectShader.h>

class MFnBlinnShader : public MFnReflectShader {
    M_FUNCTION_SET(MFnBlinnShader, MFn::kBlinn);

    MObject create(bool visible = true, MStatus* status = nullptr);

    float eccentricity(MStatus* status = nullptr) const;
    MStatus setEccentricity(const float& value);
    float specularRollOff(MStatus* status = nullptr) const;
    MStatus setSpecularRollOff(const float& value);
};
