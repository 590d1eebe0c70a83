#pragma once

#include <maya/MFnField.h>

class MFnUniformField : public MFnField {
    M_DAG_FUNCTION_SET(MFnUniformField, MFn::kUniform);

    MVector direction(MStatus* status = nullptr) const;
};
