#pragma once

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// The transforms of the two shapes that steer a sculpt deformer.
struct SculptTools {
    Node& sculptor;       ///< the sphere that pushes the points
    Node& stretchOrigin;  ///< the locator that they are stretched from
};

/// Makes and connects both, at the origin.
SculptTools CreateSculptTools(Node& sculpt);

}  // namespace host
