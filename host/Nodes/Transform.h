#pragma once

#include <maya/MTransformationMatrix.h>

#include "host/Graph/Scene.h"

namespace host {

/// The two enumerations list the same orders, but that of the matrix starts with `kInvalid`.
inline MTransformationMatrix::RotationOrder MatrixOrder(MEulerRotation::RotationOrder order) {
    return static_cast<MTransformationMatrix::RotationOrder>(order + 1);
}

/// A transform's "rotate" in its "rotateOrder".
MEulerRotation RotationOf(Node& transform, double time = CurrentTime());
/// Three angles that are always applied in the order XYZ: "rotateAxis" and "jointOrient".
MQuaternion ReadOrientation(const Plug& angles, double time = CurrentTime());
void WriteOrientation(const Plug& angles, const MQuaternion& orientation);
/// The attributes of a transform as the factors of its matrix. What only joints have is left out.
MTransformationMatrix FactorsOf(Node& transform, double time = CurrentTime());

/// What the joint tools do for a joint that has just been made or moved: its "inverseScale" takes the scale
/// of its parent joint through a connection, and lets go of the scale of a joint that is no longer its
/// parent. Anything else is left as it is: a joint's "inverseScale" is a plain attribute.
void FollowParentScale(Node& joint);

}  // namespace host
