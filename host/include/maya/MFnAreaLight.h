#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnAreaLight : public MFnNonExtendedLight {
    M_DAG_FUNCTION_SET(MFnAreaLight, MFn::kAreaLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);
};
