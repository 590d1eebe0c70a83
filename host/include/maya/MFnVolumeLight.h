#pragma once

#include <maya/MFnPointLight.h>
#include <maya/MRampAttribute.h>

class MFnVolumeLight : public MFnPointLight {
    M_DAG_FUNCTION_SET(MFnVolumeLight, MFn::kVolumeLight);

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);

    /// In degrees.
    float arc(MStatus* status = nullptr) const;
    float coneEndRadius(MStatus* status = nullptr) const;
    MRampAttribute colorRamp(MStatus* status = nullptr);
    MRampAttribute penumbraRamp(MStatus* status = nullptr);
};
