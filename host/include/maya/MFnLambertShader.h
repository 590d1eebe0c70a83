#pragma once

#include <maya/MColor.h>
#include <maya/MFnDependencyNode.h>

class MFnLambertShader : public MFnDependencyNode {
    M_FUNCTION_SET(MFnLambertShader, MFn::kLambert);

    /// A visible shader is entered in the scene's list of shaders.
    MObject create(bool visible = true, MStatus* status = nullptr);

    MColor color(MStatus* status = nullptr) const;
    MStatus setColor(const MColor& value);
    MColor transparency(MStatus* status = nullptr) const;
    MStatus setTransparency(const MColor& value);
    MColor ambientColor(MStatus* status = nullptr) const;
    MStatus setAmbientColor(const MColor& value);
    MColor incandescence(MStatus* status = nullptr) const;
    MStatus setIncandescence(const MColor& value);
    float diffuseCoeff(MStatus* status = nullptr) const;
    MStatus setDiffuseCoeff(const float& value);
};
