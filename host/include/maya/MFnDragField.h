#pragma once

#include <maya/MFnField.h>

class MFnDragField : public MFnField {
    M_DAG_FUNCTION_SET(MFnDragField, MFn::kDrag);

    MVector direction(MStatus* status = nullptr) const;
    bool useDirection(MStatus* status = nullptr) const;
};
