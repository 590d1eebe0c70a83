#pragma once

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// Makes the handle that drives a cluster, pivoted at the middle of its points, and gives its transform.
Node& CreateClusterHandle(Node& cluster);

}  // namespace host
