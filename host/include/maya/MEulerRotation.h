#pragma once

#include <maya/MVector.h>

/// Three angles in radians, and the order in which they are applied.
class MEulerRotation {
public:
    enum RotationOrder { kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX };

    static constexpr double kTol = 1e-10;

    double x = 0, y = 0, z = 0;
    RotationOrder order = kXYZ;

    MEulerRotation() = default;
    MEulerRotation(double xx, double yy, double zz, RotationOrder rotationOrder = kXYZ)
        : x(xx), y(yy), z(zz), order(rotationOrder) {}
    MEulerRotation(const MVector& v, RotationOrder rotationOrder = kXYZ)
        : MEulerRotation(v.x, v.y, v.z, rotationOrder) {}

    /// These two keep the order.
    MEulerRotation& operator=(const MMatrix& matrix) { return *this = decompose(matrix, order); }
    MEulerRotation& operator=(const MQuaternion& rotation);
    /// The solution whose middle angle lies within a quarter turn.
    static MEulerRotation decompose(const MMatrix& matrix, RotationOrder order);

    MMatrix asMatrix() const;
    MQuaternion asQuaternion() const;
    MVector asVector() const { return {x, y, z}; }

    double& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : z; }
    bool operator==(const MEulerRotation&) const = default;
    bool isEquivalent(const MEulerRotation& other, double tolerance = kTol) const {
        return order == other.order && asVector().isEquivalent(other.asVector(), tolerance);
    }

    // Other angles for the same orientation.

    MEulerRotation reorder(RotationOrder newOrder) const;
    /// Every angle within half a turn of zero.
    MEulerRotation bound() const { return closestCut({}); }
    /// The one solution that differs by more than whole turns.
    MEulerRotation alternateSolution() const;
    /// Whole turns added, to bring every angle within half a turn of the target's.
    MEulerRotation closestCut(const MEulerRotation& target) const;
    /// The nearer of the two solutions' closest cuts.
    MEulerRotation closestSolution(const MEulerRotation& target) const;
    MEulerRotation& setToClosestSolution(const MEulerRotation& target) {
        return *this = closestSolution(target);
    }
};
