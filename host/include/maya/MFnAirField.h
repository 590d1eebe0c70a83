#pragma once

#include <maya/MFnField.h>

class MFnAirField : public MFnField {
    M_DAG_FUNCTION_SET(MFnAirField, MFn::kAir);

    MVector direction(MStatus* status = nullptr) const;
    double speed(MStatus* status = nullptr) const;
    double inheritVelocity(MStatus* status = nullptr) const;
    bool inheritRotation(MStatus* status = nullptr) const;
    bool componentOnly(MStatus* status = nullptr) const;
    double spread(MStatus* status = nullptr) const;
    bool enableSpread(MStatus* status = nullptr) const;
};
