#include "exporter/Writers/ExportScale.h"

#include <maya/MDagPath.h>
#include <maya/MMatrix.h>

#include "exporter/ExportOptions.h"

namespace YRTExport {

MVector ScaleFromMatrix(const MMatrix& matrix) {
    return {MVector(matrix[0]).length(), MVector(matrix[1]).length(), MVector(matrix[2]).length()};
}

MFloatVector GetExportScale(const MDagPath& path) {
    const MFloatVector removed(gExportOptions->remove_scale ? ScaleFromMatrix(path.inclusiveMatrix())
                                                            : MVector::one);
    return removed * gExportOptions->scaling_factor;
}

MFloatVector GetExportScale(const MObject& node) { return GetExportScale(MDagPath::getAPathTo(node)); }

}  // namespace YRTExport
