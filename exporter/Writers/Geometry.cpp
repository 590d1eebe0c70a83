#include "exporter/Writers/Geometry.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MItGeometry.h>

#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/DeformerQueue.h"
#include "exporter/Writers/ExportScale.h"

namespace YRTExport {
namespace {

/// Curves and surfaces are asked for their CVs, so that they match their knots whatever their form: the
/// geometry iterator leaves out the CVs that a periodic form binds to the first ones.
MStatus GetObjectPoints(MObject shape, MPointArray& points) {
    MStatus status;
    if (shape.apiType() == MFn::kNurbsSurface) {
        const MFnNurbsSurface surface(shape, &status);
        return status ? surface.getCVs(points, MSpace::kObject) : status;
    }
    if (shape.apiType() == MFn::kNurbsCurve) {
        const MFnNurbsCurve curve(shape, &status);
        return status ? curve.getCVs(points, MSpace::kObject) : status;
    }
    MItGeometry geometry(shape, &status);
    return status ? geometry.allPositions(points, MSpace::kObject) : status;
}

}  // namespace

bool WritePoints(XFStream& stream, const MObject& shape) {
    MPointArray points;
    YRT_TRY(GetObjectPoints(shape, points));

    const MFloatVector scale = GetExportScale(shape);
    stream.WriteLine("points ", points.length());
    for (unsigned i = 0; i < points.length(); ++i) {
        const MFloatVector point{MVector(points[i])};
        stream.WriteLine('\t', point.x * scale.x, ' ', point.y * scale.y, ' ', point.z * scale.z);
    }
    return stream.Good();
}

bool WriteGeometryHead(XFStream& stream, const MObject& shape, const char* chunkName) {
    YRT_TRY(WriteNodeHeader(stream, shape, chunkName));
    YRT_TRY(WritePoints(stream, shape));
    YRT_TRY(WriteDeformerQueue(stream, shape));
    if (gExportOptions->version >= 4)
        stream.WriteInt("intermediate_object", MFnDagNode(shape).isIntermediateObject());
    return true;
}

}  // namespace YRTExport
