#pragma once

#include <maya/MPlug.h>

#include <vector>

namespace YRTExport {

class XFStream;

struct ConstraintTarget {
    MPlug element;  ///< of the constraint's "target" array
    MObject node;   ///< a transform, or the shape of a constraint that follows geometry
};

/// The targets that are connected, in the order of the constraint's chunk.
std::vector<ConstraintTarget> GetConstraintTargets(const MObject& constraint);

/// A constraint of a kind that has no chunk is written as a bone, with a warning.
bool WriteConstraint(XFStream& stream, const MObject& node);

}  // namespace YRTExport
