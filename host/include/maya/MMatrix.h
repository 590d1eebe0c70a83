#pragma once

#include <maya/MStatus.h>

/// A 4 x 4 matrix for row vectors: `a * b` applies a first, and row 3 holds the translation.
class MMatrix {
public:
    static constexpr double kTol = 1e-10;
    static const MMatrix identity;

    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    MMatrix() = default;
    MMatrix(const float source[4][4]);

    double& operator()(unsigned row, unsigned column) { return matrix[row][column]; }
    double operator()(unsigned row, unsigned column) const { return matrix[row][column]; }
    double* operator[](unsigned row) { return matrix[row]; }
    const double* operator[](unsigned row) const { return matrix[row]; }

    MMatrix operator*(const MMatrix& right) const;
    MMatrix& operator*=(const MMatrix& right) { return *this = *this * right; }
    bool operator==(const MMatrix& other) const { return isEquivalent(other, 0); }
    bool isEquivalent(const MMatrix& other, double tolerance = kTol) const;

    MMatrix transpose() const;
    /// The identity when there is no inverse.
    MMatrix inverse() const;
    double det4x4() const;
    bool isSingular() const { return det4x4() == 0; }
};
