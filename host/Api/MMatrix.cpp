#include <maya/MMatrix.h>

#include <algorithm>
#include <glm/matrix.hpp>

#include "host/Api/Glm.h"

const MMatrix MMatrix::identity;

MMatrix::MMatrix(const float source[4][4]) {
    for (int row = 0; row < 4; ++row) std::copy_n(source[row], 4, matrix[row]);
}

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
double MMatrix::det4x4() const { return glm::determinant(host::ToGlm(*this)); }
