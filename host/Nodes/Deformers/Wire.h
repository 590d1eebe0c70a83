#pragma once

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// The curve that a curve or its transform means. Throws for anything else.
DagPath WireCurveOf(const DagPath& path);
/// Adds a wire, and as its base a hidden copy of the curve in the same place.
void AddWire(Node& deformer, const DagPath& curve);
/// A wire's element of one of the deformer's arrays. Wires are numbered without gaps; throws for a bad
/// number.
Plug PlugOfWire(Node& deformer, std::string_view array, size_t wire);

}  // namespace host
