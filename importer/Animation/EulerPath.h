#pragma once

#include <YRT/Math/Quat.h>
#include <maya/MEulerRotation.h>

#include <optional>

namespace YRT::Importer {

/// The angles in radians of the order x, y, z. The quaternion need not be of unit length. Where y is a
/// quarter turn, x and z turn about one axis, and x gets it all.
void QuaternionToEuler(const XQuat& rotation, float& x, float& y, float& z);

/// Turns successive rotations into angles that curves can pass through without a flip.
class EulerPath {
public:
    explicit EulerPath(MEulerRotation::RotationOrder order) : order_(order) {}

    /// Of all the angles that give this rotation, those nearest the last answer.
    MEulerRotation Next(const XQuat& rotation);

private:
    struct Step {
        XQuat rotation;
        MEulerRotation angles;
    };

    MEulerRotation AnglesOf(const XQuat& rotation) const;
    MEulerRotation LeaningTowards(const XQuat& rotation) const;

    MEulerRotation::RotationOrder order_;
    std::optional<Step> last_;
};

}  // namespace YRT::Importer
