#pragma once

#include <maya/MFnLambertShader.h>

class MFnReflectShader : public MFnLambertShader {
    M_FUNCTION_SET(MFnReflectShader, MFn::kReflect);

    MStatus setSpecularColor(const MColor& value);
};
