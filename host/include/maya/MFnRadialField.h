#pragma once

#include <maya/MFnField.h>

class MFnRadialField : public MFnField {
    M_DAG_FUNCTION_SET(MFnRadialField, MFn::kRadial);

    double radialType(MStatus* status = nullptr) const;
};
