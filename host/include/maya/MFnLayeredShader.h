#pragma once

#include <maya/MFnDependencyNode.h>

class MFnLayeredShader : public MFnDependencyNode {
    M_FUNCTION_SET(MFnLayeredShader, MFn::kLayeredShader);

    MObject create(bool visible = true, MStatus* status = nullptr);

    MStatus setCompositingFlag(const short& value);
};
