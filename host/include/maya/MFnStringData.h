#pragma once

#include <maya/MFnData.h>
#include <maya/MString.h>

class MFnStringData : public MFnData {
    M_FUNCTION_SET(MFnStringData, MFn::kStringData);

    MObject create(MStatus* status = nullptr) { return create(MString(), status); }
    MObject create(const MString& text, MStatus* status = nullptr);
};
