#pragma once

#include "host/Graph/Dag.h"

namespace host {

/// Sets the translation, rotation, scale and shear that give a transform or joint this world matrix. Its
/// pivots, orientations and rotation order stay.
void SetWorldMatrix(const DagPath& path, const MMatrix& world);

}  // namespace host
