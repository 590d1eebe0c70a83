#pragma once

#include <maya/MFnLight.h>

class MFnAmbientLight : public MFnLight {
    M_DAG_FUNCTION_SET(MFnAmbientLight, MFn::kAmbientLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);
};
