#pragma once

#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

class MObject;

// The values of a transform as a file holds them: under the options, and with the export scale applied.
namespace YRTExport {

class XFStream;

/// One frame of a transform.
struct BoneSample {
    MQuaternion rotation;
    MVector scale;
    MVector translation;
    MVector shear;
    bool visibility = false;
};

/// A sample, and what else shapes the transform's matrix but is not animated.
struct BindPose {
    BoneSample sample;
    MQuaternion rotationOrient, jointOrient;
    MVector scalePivot, rotatePivot, scalePivotTranslation, rotatePivotTranslation;
    MMatrix matrix;
    bool inheritsTransform = true;
    /// What positions in the space of the translation are multiplied by: the bounds, too, are given there.
    MVector spaceScale = MVector::one;
};

/// Both read the current time.
bool SampleBoneTransform(const MObject& transform, BoneSample& sample);
bool ReadBindPose(const MObject& transform, BindPose& pose);

/// Whether a reader is to take the parent's scale out of the joint's matrix.
bool ReadScaleCompensation(const MObject& joint, bool& compensates);

/// One key of an animation cycle.
void WriteBoneKey(XFStream& stream, const BoneSample& sample);

}  // namespace YRTExport
