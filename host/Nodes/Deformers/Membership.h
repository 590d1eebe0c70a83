#pragma once

#include "host/Nodes/Sets/Sets.h"

// A deformer's set says what it deforms: adding points of another shape to the set puts the deformer into
// that shape's chain, as Maya does.
namespace host {

/// As `AddToSet`, but a deformer's set first has its deformer take a shape that it does not deform yet.
/// A tweak's set only holds the points.
void AddToMembers(Node& set, const SetMember& member);

}  // namespace host
