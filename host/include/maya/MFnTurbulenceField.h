#pragma once

#include <maya/MFnField.h>

class MFnTurbulenceField : public MFnField {
    M_DAG_FUNCTION_SET(MFnTurbulenceField, MFn::kTurbulence);

    double frequency(MStatus* status = nullptr) const;
};
