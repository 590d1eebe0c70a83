#pragma once

#include <maya/MFnField.h>

class MFnGravityField : public MFnField {
    M_DAG_FUNCTION_SET(MFnGravityField, MFn::kGravity);

    MVector direction(MStatus* status = nullptr) const;
};
