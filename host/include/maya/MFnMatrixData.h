#pragma once

#include <maya/MFnData.h>
#include <maya/MMatrix.h>

class MFnMatrixData : public MFnData {
    M_FUNCTION_SET(MFnMatrixData, MFn::kMatrixData);

    MObject create(MStatus* status = nullptr) { return create(MMatrix(), status); }
    MObject create(const MMatrix& matrix, MStatus* status = nullptr);

    MMatrix matrix(MStatus* status = nullptr) const;
};
