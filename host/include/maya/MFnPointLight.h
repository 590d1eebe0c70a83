#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnPointLight : public MFnNonExtendedLight {
    M_DAG_FUNCTION_SET(MFnPointLight, MFn::kPointLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);
};
