#include <maya/MMatrix.h>

#include <glm/matrix.hpp>

#include "host/Api/Glm.h"

namespace {

template <class From, class To>
MStatus CopyCells(const From from[4][4], To to[4][4]) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) to[i][j] = static_cast<To>(from[i][j]);
    }
    return MS::kSuccess;
}

}  // namespace

const MMatrix MMatrix::identity;

MMatrix::MMatrix(const double source[4][4]) { CopyCells(source, matrix); }
MMatrix::MMatrix(const float source[4][4]) { CopyCells(source, matrix); }
MStatus MMatrix::get(double destination[4][4]) const { return CopyCells(matrix, destination); }
MStatus MMatrix::get(float destination[4][4]) const { return CopyCells(matrix, destination); }

MMatrix MMatrix::operator*(const MMatrix& right) const {
    return host::FromGlm(host::ToGlm(right) * host::ToGlm(*this));
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (!(std::abs(matrix[i][j] - other.matrix[i][j]) <= tolerance)) return false;
        }
    }
    return true;
}

MMatrix MMatrix::transpose() const { return host::FromGlm(glm::transpose(host::ToGlm(*this))); }
MMatrix MMatrix::inverse() const {
    return isSingular() ? MMatrix() : host::FromGlm(glm::inverse(host::ToGlm(*this)));
}
double MMatrix::det3x3() const { return glm::determinant(glm::dmat3(host::ToGlm(*this))); }
double MMatrix::det4x4() const { return glm::determinant(host::ToGlm(*this)); }
