#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>

#include "host/Api/Call.h"

using namespace host;

MStatus MFnNumericData::getData(float& a, float& b, float& c) const {
    return Attempt(HOST_CALL, [&] {
        const std::vector<double>& numbers = ObjectOf<NumericData>(*this).value;
        if (numbers.size() != 3) throw Error("The data holds another count of numbers");
        a = static_cast<float>(numbers[0]);
        b = static_cast<float>(numbers[1]);
        c = static_cast<float>(numbers[2]);
    });
}

MObject MFnStringData::create(const MString& text, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return AttachNew(*this, std::make_shared<StringData>(text.asChar())); });
}

MObject MFnMatrixData::create(const MMatrix& matrix, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return AttachNew(*this, std::make_shared<MatrixData>(matrix)); });
}

MMatrix MFnMatrixData::matrix(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ObjectOf<MatrixData>(*this).value; });
}
