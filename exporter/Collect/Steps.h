#pragma once

#include "exporter/Collect/Walk.h"

// The steps of a collection. Each may be given the same node any number of times.

namespace YRTExport {

/// Gives an id to a node that belongs to no family, such as a set or a layer.
void AddNamedNode(Walk& walk, const MObject& node);

/// The transform alone, with its pose. Any other node is passed over.
void AddTransform(Walk& walk, const MObject& node);
/// A DAG node, and after it all its ancestors along every path.
void AddTransformHierarchy(Walk& walk, const MObject& node);
/// A constraint with its ancestors and its targets.
void AddConstraint(Walk& walk, const MObject& constraint);

/// The shape alone, with its instances. A transform in its place is taken with its ancestors.
void AddShapeNode(Walk& walk, const MObject& shape);
/// A shape with its deformers, ancestors, shading, sets and drivers. Intermediate objects are passed over.
void AddShape(Walk& walk, const MObject& shape);

/// The deformer alone.
void AddDeformer(Walk& walk, const MObject& deformer);
/// Every deformer upstream of a shape, whatever the options say.
void AddHistory(Walk& walk, const MObject& shape);
/// Queues a deformer with its drivers if the option for its kind is on. False when it is of no known kind.
bool QueueDeformer(Walk& walk, const MObject& node);

/// True for Maya's five families of materials and for the types that were declared as materials.
bool IsMaterial(const MObject& node);
/// Such a material, with its textures, layers and hardware shader.
void AddMaterial(Walk& walk, const MObject& material);
/// A file texture, or a layered texture with its inputs.
void AddFileTexture(Walk& walk, const MObject& texture);
/// A bump or environment texture with the file textures that feed it.
void AddTextureNode(Walk& walk, const MObject& texture);

}  // namespace YRTExport
