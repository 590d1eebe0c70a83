#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnDirectionalLight : public MFnNonExtendedLight {
    M_DAG_FUNCTION_SET(MFnDirectionalLight, MFn::kDirectionalLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);
};
