#pragma once

#include <maya/MFnField.h>

class MFnVortexField : public MFnField {
    M_DAG_FUNCTION_SET(MFnVortexField, MFn::kVortex);

    MVector axis(MStatus* status = nullptr) const;
};
