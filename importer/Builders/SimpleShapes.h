#pragma once

#include <YRT/Dynamics/VolumeBox.h>
#include <YRT/Dynamics/VolumeCone.h>
#include <YRT/Dynamics/VolumeSphere.h>
#include <YRT/Geometry/Camera.h>
#include <YRT/Geometry/Locator.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// Maya has one focal length, so where the fields of view disagree with the aspect the vertical one holds.
MStatus CreateCamera(ImportContext& context, XCamera& camera);
MStatus CreateLocator(ImportContext& context, XLocator& locator);

MStatus CreateVolumeBox(ImportContext& context, XVolumeBox& box);
MStatus CreateVolumeCone(ImportContext& context, XVolumeCone& cone);
MStatus CreateVolumeSphere(ImportContext& context, XVolumeSphere& sphere);

}  // namespace YRT::Importer
