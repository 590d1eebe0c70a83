#include "importer/Builders/SimpleShapes.h"

#include <maya/MFnCamera.h>

#include "importer/Builders/Builder.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr ValueRow<XVolumeBox> kVolumeBoxValues[] = {
    {"sizeX", From<&XVolumeBox::GetXSize>},
    {"sizeY", From<&XVolumeBox::GetYSize>},
    {"sizeZ", From<&XVolumeBox::GetZSize>},
};
constexpr ValueRow<XVolumeCone> kVolumeConeValues[] = {
    {"ca", From<&XVolumeCone::GetAngle>},
    {"cap", From<&XVolumeCone::GetCap>},
};
constexpr ValueRow<XVolumeSphere> kVolumeSphereValues[] = {{"radius", From<&XVolumeSphere::GetRadius>}};

template <class Shape>
MStatus CreateSimpleShape(Shape& shape, const char* type, std::span<const ValueRow<Shape>> values = {}) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(shape, parent));
    MFnDagNode fn;
    IMPORT_TRY(CreateDagNode(shape, fn, type, parent));
    return ApplyValues(fn, shape, values);
}

}  // namespace

MStatus CreateCamera(ImportContext&, XCamera& camera) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(camera, parent));
    MStatus status;
    MFnCamera fn;
    const MObject made = fn.create(parent, &status);
    IMPORT_TRY(RecordNode(camera, fn, made, status));
    IMPORT_TRY(NameAfter(camera, fn));

    IMPORT_CHECK(fn.setAspectRatio(camera.GetAspect()));
    IMPORT_CHECK(fn.setNearClippingPlane(camera.GetNear()));
    IMPORT_CHECK(fn.setFarClippingPlane(camera.GetFar()));
    IMPORT_CHECK(fn.setHorizontalFieldOfView(camera.GetHorizAspect()));
    return Shown(fn.setVerticalFieldOfView(camera.GetVertAspect()));
}

MStatus CreateLocator(ImportContext&, XLocator& locator) { return CreateSimpleShape(locator, "locator"); }

MStatus CreateVolumeBox(ImportContext&, XVolumeBox& box) {
    return CreateSimpleShape<XVolumeBox>(box, "renderBox", kVolumeBoxValues);
}

MStatus CreateVolumeCone(ImportContext&, XVolumeCone& cone) {
    return CreateSimpleShape<XVolumeCone>(cone, "renderCone", kVolumeConeValues);
}

MStatus CreateVolumeSphere(ImportContext&, XVolumeSphere& sphere) {
    return CreateSimpleShape<XVolumeSphere>(sphere, "renderSphere", kVolumeSphereValues);
}

}  // namespace YRT::Importer
