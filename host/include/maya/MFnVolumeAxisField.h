#pragma once

#include <maya/MFnField.h>

class MFnVolumeAxisField : public MFnField {
    M_DAG_FUNCTION_SET(MFnVolumeAxisField, MFn::kVolumeAxis);

    MVector direction(MStatus* status = nullptr) const;
    double directionalSpeed(MStatus* status = nullptr) const;
    bool invertAttenuation(MStatus* status = nullptr) const;
    double speedAlongAxis(MStatus* status = nullptr) const;
    double speedAroundAxis(MStatus* status = nullptr) const;
    double speedAwayFromAxis(MStatus* status = nullptr) const;
    double speedAwayFromCenter(MStatus* status = nullptr) const;
    double turbulence(MStatus* status = nullptr) const;
    double turbulenceSpeed(MStatus* status = nullptr) const;
    MVector turbulenceFrequency(MStatus* status = nullptr) const;
    MVector turbulenceOffset(MStatus* status = nullptr) const;
    double detailTurbulence(MStatus* status = nullptr) const;
};
