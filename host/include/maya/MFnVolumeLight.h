#pragma once

#include <maya/MFnPointLight.h>
#include <maya/MRampAttribute.h>

class MFnVolumeLight : public MFnPointLight {
    M_DAG_FUNCTION_SET(MFnVolumeLight, MFn::kVolumeLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);

    MRampAttribute colorRamp(MStatus* status = nullptr);
    MRampAttribute penumbraRamp(MStatus* status = nullptr);
};
