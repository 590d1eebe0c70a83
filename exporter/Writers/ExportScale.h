#pragma once

#include <maya/MFloatVector.h>
#include <maya/MVector.h>

class MDagPath;
class MMatrix;
class MObject;

namespace YRTExport {

/// The lengths of the first three rows.
MVector ScaleFromMatrix(const MMatrix& matrix);

/// What positions in a node's own space are multiplied by, axis by axis: the scaling factor and, where
/// `-remove_scale` takes it out of the transforms, the node's world scale.
MFloatVector GetExportScale(const MDagPath& path);
/// That of a DAG node's first path.
MFloatVector GetExportScale(const MObject& node);

}  // namespace YRTExport
