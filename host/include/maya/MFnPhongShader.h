#pragma once

#include <maya/MFnReflectShader.h>

class MFnPhongShader : public MFnReflectShader {
    M_FUNCTION_SET(MFnPhongShader, MFn::kPhong);

    MObject create(bool visible = true, MStatus* status = nullptr);

    float cosPower(MStatus* status = nullptr) const;
    MStatus setCosPower(const float& value);
};
