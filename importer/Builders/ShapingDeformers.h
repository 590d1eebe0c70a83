#pragma once

#include <YRT/Deformers/JiggleDeformer.h>
#include <YRT/Deformers/NonLinearDeformer.h>
#include <YRT/Deformers/SculptDeformer.h>
#include <YRT/Deformers/WireDeformer.h>
#include <YRT/Deformers/WrapDeformer.h>
#include <maya/MObject.h>

#include "importer/Context.h"

// The deformers that are made at once for all their geometry. They get no record, and so no keys. Those made
// by a command fail when none of their geometry is in the scene.
namespace YRT::Importer {

/// With Maya's default values.
MStatus CreateJiggle(ImportContext& context, XJiggleDeformer& jiggle);
/// Connects the scene's time to the jiggle's current time, unless something drives that already.
MStatus FollowSceneTime(const MObject& jiggle);
/// Any of the six kinds. Maya makes and places a new handle.
MStatus CreateNonLinear(ImportContext& context, XNonLinearDeformer& deformer);
MStatus CreateSculpt(ImportContext& context, XSculptDeformer& sculpt);
/// A wire whose curve is not in the scene is left out.
MStatus CreateWire(ImportContext& context, XWireDeformer& wire);
/// Wraps are not rebuilt: this always fails, which earns the user a warning.
MStatus CreateWrap(ImportContext& context, XWrapDeformer& wrap);

}  // namespace YRT::Importer
