#pragma once

// The hierarchy. The builder of a bone makes that one node under `GetHostObject(bone.GetParent())` and ends
// with ApplyTransformValues; the walk builds the children of each bone whose builder has succeeded.

#include <maya/MObject.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// The step that builds every root bone with all below it, short of the constraints and what they hold.
MStatus CreateTransforms(ImportContext& context);

/// Warns of the bones that are their own ancestors.
void WarnOfParentCycles(const ImportContext& context);

/// Builds what is below a bone that has been built outside that step. Files can list a bone twice, and in a
/// loop: one that has a record is not built again, and a warning names each link that leads back to a bone
/// above it.
void CreateChildren(ImportContext& context, const XBone& bone);

/// A joint for a joint and for any bone that deforms a skin, else a transform. Not its children.
MStatus CreateJointOrTransform(ImportContext& context, XBone& bone);

/// Gives a Maya transform of any kind the values that the file holds for the bone. Shows its failure.
MStatus ApplyTransformValues(const MObject& transform, const XBone& bone);

}  // namespace YRT::Importer
