#pragma once

#include <maya/MColor.h>
#include <maya/MFnDependencyNode.h>

class MFnLambertShader : public MFnDependencyNode {
    M_FUNCTION_SET(MFnLambertShader, MFn::kLambert);

    /// A visible shader is entered in the scene's list of shaders.
    MObject create(bool visible = true, MStatus* status = nullptr);

    MStatus setColor(const MColor& value);
    MStatus setTransparency(const MColor& value);
    MStatus setAmbientColor(const MColor& value);
    MStatus setIncandescence(const MColor& value);
};
