#include <YRT/Math/Mat44.h>

#include <cmath>

namespace YRT {
namespace {

// Determinants are formed in double precision: the product of three small scales underflows a float
// long before their inverses overflow one.
double Cofactor(const XMat44& matrix, int row, int column) {
    float e[9];
    matrix.Minor(row, column, e);
    const auto cross = [](double a, double b, double c, double d) { return a * d - b * c; };
    const double determinant = e[0] * cross(e[4], e[5], e[7], e[8]) - e[1] * cross(e[3], e[5], e[6], e[8]) +
                               e[2] * cross(e[3], e[4], e[6], e[7]);
    return (row + column) % 2 == 0 ? determinant : -determinant;
}

double PreciseDeterminant(const XMat44& matrix) {
    double sum = 0;
    for (int column = 0; column < 4; ++column) sum += matrix[0][column] * Cofactor(matrix, 0, column);
    return sum;
}

XMat44 InverseOf(const XMat44& matrix, double determinant) {
    XMat44 inverse;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) inverse[j][i] = static_cast<float>(Cofactor(matrix, i, j) / determinant);
    }
    return inverse;
}

bool AllElementsFinite(const XMat44& matrix) {
    for (const auto& row : matrix.m) {
        for (const float element : row) {
            if (!std::isfinite(element)) return false;
        }
    }
    return true;
}

}  // namespace

XMat44 operator*(const XMat44& first, const XMat44& second) {
    XMat44 product;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            product[i][j] = first[i][0] * second[0][j] + first[i][1] * second[1][j] +
                            first[i][2] * second[2][j] + first[i][3] * second[3][j];
        }
    }
    return product;
}

void XMat44::Multiply(const XMat44& a, const XMat44& b) { *this = b * a; }

void XMat44::MultiplyAffine(const XMat44& a, const XMat44& b) {
    XMat44 product = *this;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) product[i][j] = b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j];
        product[3][j] += a[3][j];
    }
    *this = product;
}

void XMat44::Transpose(const XMat44& source) {
    const XMat44 copy = source;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) m[i][j] = copy[j][i];
    }
}

void XMat44::Minor(int row, int column, float (&out)[9]) const {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[3 * i + j] = m[i < row ? i : i + 1][j < column ? j : j + 1];
    }
}

float XMat44::Determinant() const { return static_cast<float>(PreciseDeterminant(*this)); }

void XMat44::Invert(const XMat44& source) {
    constexpr double kMinDeterminant = 0.0005;
    const double determinant = PreciseDeterminant(source);
    if (std::abs(determinant) < kMinDeterminant) return;
    *this = InverseOf(source, determinant);
}

bool XMat44::InvertIfFinite(const XMat44& source) {
    const double determinant = PreciseDeterminant(source);
    if (determinant == 0) return false;
    const XMat44 inverse = InverseOf(source, determinant);
    if (!AllElementsFinite(inverse)) return false;
    *this = inverse;
    return true;
}

}  // namespace YRT
