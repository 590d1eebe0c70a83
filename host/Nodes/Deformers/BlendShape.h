#pragma once

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// Throws unless the target is another shape of the base's kind, with as many points.
void CheckBlendTarget(Node& base, Node& target);
/// Makes the target what the base becomes when the weight at `index` is `fullWeight`.
void AddBlendTarget(Node& blendShape, Node& base, int index, const DagPath& target, double fullWeight);
/// The targets of one weight, by rising full weight. Throws when the blend shape does not deform the base.
std::vector<Node*> BlendTargetsOf(Node& blendShape, Node& base, int index);

}  // namespace host
