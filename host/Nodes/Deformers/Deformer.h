#pragma once

#include <maya/MBoundingBox.h>

#include "host/Nodes/Sets/Sets.h"

// The history of a deformed shape is a chain: an intermediate copy of the shape as it was, a tweak, and the
// deformers in order of application, each from "input[i].inputGeometry" to "outputGeometry[i]". Each of them,
// the tweak too, takes its geometry through a groupParts node, and a groupId numbers that node, the input's
// "groupId" and the object group of the shape through which the deformer's set holds the points. Nothing
// flows along the chain: the shape keeps its own points.
namespace host {

enum class ChainPlace { kLast, kFirst };

/// The shapes that these mean: a transform stands for its own shapes. Throws for what cannot be deformed.
std::vector<SetMember> DeformableShapes(const std::vector<SetMember>& geometry);

/// Makes a deformer and its set, and adds the geometry, which may be none. Leaves nothing behind when it
/// refuses the type or the geometry.
Node& CreateDeformer(std::string_view type, std::string_view name, const std::vector<SetMember>& geometry,
                     ChainPlace place = ChainPlace::kLast);
/// Puts the deformer into the chain of each shape, and the points (all, without a component) into its set.
/// A shape that it already deforms only gains the points.
void AddGeometry(Node& deformer, const std::vector<SetMember>& geometry,
                 ChainPlace place = ChainPlace::kLast);

/// Throws when it has none.
Node& DeformerSetOf(Node& deformer);
/// The "outputGeometry" element of each deformer in the chain of a shape, the last applied first.
std::vector<Plug> ChainOf(Node& shape);
/// Which of the deformer's geometries the shape is. Throws when it is none of them.
int GeometryIndexOf(Node& deformer, Node& shape);
/// The shapes at the ends of its chains, by geometry index.
std::vector<Node*> OutputShapesOf(Node& deformer);
/// The box around the points that it deforms, in world space.
MBoundingBox DeformedBounds(Node& deformer);

/// The plug through which other nodes read an instance of a deformable shape: "worldMesh[0]" and its kin.
Plug WorldGeometryOf(const DagPath& shape);
/// An intermediate copy of a shape beside it.
Node& MakeIntermediateCopy(const DagPath& shape, std::string_view name);
/// A shape that steers a deformer, under a new transform of that name.
Node& CreateHelperShape(std::string_view type, std::string_view transformName);
/// The points of a component, checked against the shape; without one, all of them.
std::vector<int> PointIndicesOf(const SetMember& geometry);

}  // namespace host
