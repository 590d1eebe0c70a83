#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>

#include "host/Api/Call.h"
#include "host/Api/NumericTypes.h"

using namespace host;

namespace {

std::vector<double>& NumbersOf(const MFnBase& functionSet, size_t count) {
    std::vector<double>& numbers = ObjectOf<NumericData>(functionSet).value;
    if (numbers.size() != count) throw Error("The data holds another count of numbers");
    return numbers;
}

void Narrow(double number, int& result) { result = RoundToInt(number); }
void Narrow(double number, float& result) { result = static_cast<float>(number); }
void Narrow(double number, double& result) { result = number; }

template <class... T>
MStatus GetNumbers(const char* call, const MFnBase& functionSet, T&... results) {
    return Attempt(call, [&] {
        auto number = NumbersOf(functionSet, sizeof...(T)).begin();
        (Narrow(*number++, results), ...);
    });
}

}  // namespace

MObject MFnNumericData::create(Type type, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const size_t count = DescribeNumericType(type).count;
        if (count == 1) throw Error("A single number is no data");
        return AttachNew(*this, std::make_shared<NumericData>(std::vector<double>(count)));
    });
}

MStatus MFnNumericData::getData(int& a, int& b) const { return GetNumbers(HOST_CALL, *this, a, b); }

MStatus MFnNumericData::getData(int& a, int& b, int& c) const {
    return GetNumbers(HOST_CALL, *this, a, b, c);
}

MStatus MFnNumericData::getData(float& a, float& b) const { return GetNumbers(HOST_CALL, *this, a, b); }

MStatus MFnNumericData::getData(float& a, float& b, float& c) const {
    return GetNumbers(HOST_CALL, *this, a, b, c);
}

MStatus MFnNumericData::getData(double& a, double& b) const { return GetNumbers(HOST_CALL, *this, a, b); }

MStatus MFnNumericData::getData(double& a, double& b, double& c) const {
    return GetNumbers(HOST_CALL, *this, a, b, c);
}

MStatus MFnNumericData::setData(double a, double b) {
    return Attempt(HOST_CALL, [&] { NumbersOf(*this, 2) = {a, b}; });
}

MStatus MFnNumericData::setData(double a, double b, double c) {
    return Attempt(HOST_CALL, [&] { NumbersOf(*this, 3) = {a, b, c}; });
}

MObject MFnStringData::create(const MString& text, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return AttachNew(*this, std::make_shared<StringData>(text.asChar())); });
}

MString MFnStringData::string(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(ObjectOf<StringData>(*this).value); });
}

MStatus MFnStringData::set(const MString& text) {
    return Attempt(HOST_CALL, [&] { ObjectOf<StringData>(*this).value = text.asChar(); });
}

MObject MFnMatrixData::create(const MMatrix& matrix, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return AttachNew(*this, std::make_shared<MatrixData>(matrix)); });
}

MMatrix MFnMatrixData::matrix(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ObjectOf<MatrixData>(*this).value; });
}

MStatus MFnMatrixData::set(const MMatrix& matrix) {
    return Attempt(HOST_CALL, [&] { ObjectOf<MatrixData>(*this).value = matrix; });
}
