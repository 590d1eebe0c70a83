#pragma once

#include <maya/MFnField.h>

class MFnNewtonField : public MFnField {
    M_DAG_FUNCTION_SET(MFnNewtonField, MFn::kNewton);

    double minDistance(MStatus* status = nullptr) const;
};
