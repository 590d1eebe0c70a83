#pragma once

// Each writer turns one key list into keys on a Maya node, in the units that MEL reads. It fails, without a
// message, when the node lacks the attribute, and leaves alone an attribute that a connection drives.

#include <maya/MObject.h>
#include <maya/MString.h>

#include "importer/YRU/KeyFrames.h"

namespace YRT::Importer {

/// Sets one key with spline tangents. The value is in UI units. The caller shows the status.
MStatus SetKey(const MString& node, const MString& attribute, double seconds, double value);

/// The first key that cannot be set is shown, and ends it. The other writers go on without a word.
MStatus SetFloatKeys(const YRU::YRUFloatKeyFrames& list, const MObject& node, const char* attribute,
                     double secondsPerFrame);
MStatus SetVectorKeys(const YRU::YRUVector3KeyFrames& list, const MObject& node, const char* compound,
                      double secondsPerFrame);
MStatus SetVectorKeysXYZ(const YRU::YRUVector3KeyFrames& list, const MObject& node, const char* x,
                         const char* y, const char* z, double secondsPerFrame);
/// A compound of three, such as a colour, drops the fourth component.
MStatus SetVector4Keys(const YRU::YRUVector4KeyFrames& list, const MObject& node, const char* compound,
                       double secondsPerFrame);
/// Keys angles of the transform's own rotation order.
MStatus SetRotationKeys(const YRU::YRUQuaternionKeyFrames& list, const MObject& node, const char* compound,
                        double secondsPerFrame);

}  // namespace YRT::Importer
