#pragma once

#include <maya/MFnReflectShader.h>

class MFnPhongEShader : public MFnReflectShader {
    M_FUNCTION_SET(MFnPhongEShader, MFn::kPhongExplorer);

    MObject create(bool visible = true, MStatus* status = nullptr);

    float roughness(MStatus* status = nullptr) const;
    MStatus setRoughness(const float& value);
    float highlightSize(MStatus* status = nullptr) const;
    MStatus setHighlightSize(const float& value);
};
