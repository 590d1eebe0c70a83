#pragma once

#include <YRT/Deformers/BlendShape.h>
#include <YRT/Geometry/Geometry.h>
#include <maya/MObject.h>

#include <vector>

#include "importer/Context.h"

namespace YRT::Importer {

/// The step that rebuilds the deformers in the queue of every geometry.
MStatus CreateAllDeformers(ImportContext& context);

/// Puts each geometry after those that its deformers read, and otherwise keeps the order. Those that wait on
/// a circle come last, with a warning.
std::vector<XGeometry*> OrderDeformedGeometry(const std::vector<XGeometry*>& geometries);

/// The Maya shapes of the geometry that the deformer affects, less those that have none.
std::vector<MObject> AffectedHostObjects(const XDeformer& deformer);

/// One Maya skin cluster for the geometry's first skin and all its joint clusters. It ends locked.
MStatus CreateSkinCluster(const XGeometry& geometry);

/// With every weight at 0. The record keeps the node that was made for the first geometry.
MStatus CreateBlendShape(const XGeometry& geometry, XBlendShape& blendShape);

}  // namespace YRT::Importer
