#include "exporter/Writers/SimpleShapes.h"

#include <maya/MFnCamera.h>

#include <numbers>

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/ExportScale.h"

namespace YRTExport {
namespace {

struct CameraLine {
    const char* keyword;
    double (MFnCamera::*get)(MStatus*) const;
    ScaleBy scale = ScaleBy::kNothing;
};

constexpr CameraLine kCameraLines[] = {
    {"aspect", &MFnCamera::aspectRatio},
    {"near", &MFnCamera::nearClippingPlane, ScaleBy::kZ},
    {"far", &MFnCamera::farClippingPlane, ScaleBy::kZ},
    {"horiz_aspect", &MFnCamera::horizontalFieldOfView},
    {"vert_aspect", &MFnCamera::verticalFieldOfView},
};

constexpr AttrLine kVolumeBoxLines[] = {
    {"x_size", "szx", LineKind::kFloat, ScaleBy::kX, {1}},
    {"y_size", "szy", LineKind::kFloat, ScaleBy::kY, {1}},
    {"z_size", "szz", LineKind::kFloat, ScaleBy::kZ, {1}},
};
constexpr AttrLine kVolumeConeLines[] = {
    {"angle", "ca", LineKind::kFloat, ScaleBy::kNothing, {std::numbers::pi_v<float> / 4}},
    {"cap", "cap", LineKind::kFloat, ScaleBy::kY, {1}},
};
constexpr AttrLine kVolumeSphereLines[] = {{"radius", "rd", LineKind::kFloat, ScaleBy::kAverage, {1}}};

bool WriteRenderVolume(XFStream& stream, const MObject& node, const char* chunkName,
                       std::span<const AttrLine> lines) {
    return WriteNodeHeader(stream, node, chunkName) &&
           WriteAttrLines(stream, node, lines, GetExportScale(node)) && WriteNodeFooter(stream, node);
}

}  // namespace

bool WriteCamera(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnCamera camera(node, &status);
    YRT_TRY(status);
    const bool orthographic = camera.isOrtho(&status);
    YRT_TRY(status);
    if (orthographic) return true;

    const MFloatVector scale = GetExportScale(node);
    YRT_TRY(WriteNodeHeader(stream, node, "CAMERA"));
    for (const CameraLine& line : kCameraLines) {
        const double value = (camera.*line.get)(&status);
        YRT_TRY(status);
        stream.WriteLine(line.keyword, ' ', value * ScaleFactors(line.scale, scale).x);
    }
    return WriteNodeFooter(stream, node);
}

bool WriteVolumeBox(XFStream& stream, const MObject& node) {
    return WriteRenderVolume(stream, node, "VOLUME_BOX", kVolumeBoxLines);
}

bool WriteVolumeCone(XFStream& stream, const MObject& node) {
    return WriteRenderVolume(stream, node, "VOLUME_CONE", kVolumeConeLines);
}

bool WriteVolumeSphere(XFStream& stream, const MObject& node) {
    return WriteRenderVolume(stream, node, "VOLUME_SPHERE", kVolumeSphereLines);
}

}  // namespace YRTExport
