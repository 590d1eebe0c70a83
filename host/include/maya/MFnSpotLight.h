#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnSpotLight : public MFnNonExtendedLight {
    M_DAG_FUNCTION_SET(MFnSpotLight, MFn::kSpotLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);
};
