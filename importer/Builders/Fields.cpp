#include <YRT/Dynamics/Air.h>
#include <YRT/Dynamics/Drag.h>
#include <YRT/Dynamics/Gravity.h>
#include <YRT/Dynamics/Newton.h>
#include <YRT/Dynamics/Radial.h>
#include <YRT/Dynamics/Turbulence.h>
#include <YRT/Dynamics/Uniform.h>
#include <YRT/Dynamics/VolumeAxis.h>
#include <YRT/Dynamics/Vortex.h>

#include <algorithm>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Dynamics.h"
#include "importer/Builders/Transforms.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

PlugValue MayaFieldVolume(const XField& field) {
    constexpr XField::VolumeType kInMayaOrder[] = {XField::kNone,     XField::kCube, XField::kSphere,
                                                   XField::kCylinder, XField::kCone, XField::kTorus};
    const auto* const found =
        std::find(std::begin(kInMayaOrder), std::end(kInMayaOrder), field.GetVolumeType());
    return found == std::end(kInMayaOrder) ? 0 : static_cast<int>(found - kInMayaOrder);
}

constexpr ValueRow<XField> kCommonFieldValues[] = {
    {"attenuation", From<&XField::GetAttenuation>},
    {"magnitude", From<&XField::GetMagnitude>},
    {"maxDistance", From<&XField::GetMaxDistance>},
    {"applyPerVertex", From<&XField::GetPerVertex>},
    {"useMaxDistance", From<&XField::GetUseMaxDistance>},
    {"vol", MayaFieldVolume},
    {"vex", From<&XField::GetVolumeExclusion>},
    {"volumeOffset", From<&XField::GetVolumeOffset>},
    {"vsw", From<&XField::GetSweepAngle>},
    {"tsr", From<&XField::GetSectionRadius>},
};

constexpr ValueRow<XAir> kAirValues[] = {
    {"direction", From<&XAir::GetDirection>},
    {"componentOnly", From<&XAir::GetComponentOnly>},
    {"enableSpread", From<&XAir::GetEnableSpread>},
    {"inheritRotation", From<&XAir::GetInheritRotation>},
    {"spread", From<&XAir::GetSpread>},
    {"speed", From<&XAir::GetSpeed>},
};
constexpr ValueRow<XDrag> kDragValues[] = {
    {"direction", From<&XDrag::GetDirection>},
    {"useDirection", From<&XDrag::GetUseDirection>},
};
constexpr ValueRow<XGravity> kGravityValues[] = {{"direction", From<&XGravity::GetDirection>}};
constexpr ValueRow<XNewton> kNewtonValues[] = {{"minDistance", From<&XNewton::GetMinDistance>}};
constexpr ValueRow<XRadial> kRadialValues[] = {{"radialType", From<&XRadial::GetRadialType>}};
constexpr ValueRow<XTurbulence> kTurbulenceValues[] = {
    {"frequency", From<&XTurbulence::GetFrequency>},
    {"phx", [](const XTurbulence& field) -> PlugValue { return field.GetPhase().x; }},
    {"phy", [](const XTurbulence& field) -> PlugValue { return field.GetPhase().y; }},
    {"phz", [](const XTurbulence& field) -> PlugValue { return field.GetPhase().z; }},
};
constexpr ValueRow<XUniform> kUniformValues[] = {{"direction", From<&XUniform::GetDirection>}};
constexpr ValueRow<XVolumeAxis> kVolumeAxisValues[] = {
    {"direction", From<&XVolumeAxis::GetDirection>},
    {"turbulenceOffset", From<&XVolumeAxis::GetTurbulenceOffset>},
    {"turbulenceFrequency", From<&XVolumeAxis::GetTurbulenceFrequency>},
    {"invertAttenuation", From<&XVolumeAxis::GetInvertAttenuation>},
    {"alongAxis", From<&XVolumeAxis::GetSpeedAlongAxis>},
    {"aroundAxis", From<&XVolumeAxis::GetSpeedAroundAxis>},
    {"awayFromAxis", From<&XVolumeAxis::GetSpeedAwayFromAxis>},
    {"awayFromCenter", From<&XVolumeAxis::GetSpeedAwayFromCenter>},
    {"directionalSpeed", From<&XVolumeAxis::GetDirectionalSpeed>},
    {"turbulence", From<&XVolumeAxis::GetTurbulence>},
    {"turbulenceSpeed", From<&XVolumeAxis::GetTurbulenceSpeed>},
    {"detailTurbulence", From<&XVolumeAxis::GetDetailTurbulence>},
};
constexpr ValueRow<XVortex> kVortexValues[] = {{"axis", From<&XVortex::GetAxis>}};

template <class Field, std::size_t kCount>
MStatus CreateFieldOfKind(XField& field, const char* type, const ValueRow<Field> (&values)[kCount]) {
    MFnDagNode fn;
    IMPORT_TRY(CreateDagNode(field, fn, type, GetHostObject(field.GetParent())));
    IMPORT_TRY(ApplyValues(fn, static_cast<const Field&>(field), values));
    IMPORT_TRY(ApplyValues(fn, field, kCommonFieldValues));
    return ApplyTransformValues(fn.object(), field);
}

}  // namespace

MStatus CreateField(ImportContext&, XField& field) {
    switch (field.GetApiType()) {
        case XFn::kAir: return CreateFieldOfKind(field, "airField", kAirValues);
        case XFn::kDrag: return CreateFieldOfKind(field, "dragField", kDragValues);
        case XFn::kGravity: return CreateFieldOfKind(field, "gravityField", kGravityValues);
        case XFn::kNewton: return CreateFieldOfKind(field, "newtonField", kNewtonValues);
        case XFn::kRadial: return CreateFieldOfKind(field, "radialField", kRadialValues);
        case XFn::kTurbulence: return CreateFieldOfKind(field, "turbulenceField", kTurbulenceValues);
        case XFn::kUniform: return CreateFieldOfKind(field, "uniformField", kUniformValues);
        case XFn::kVolumeAxis: return CreateFieldOfKind(field, "volumeAxisField", kVolumeAxisValues);
        case XFn::kVortex: return CreateFieldOfKind(field, "vortexField", kVortexValues);
        default: return Shown(MS::kInvalidParameter);
    }
}

}  // namespace YRT::Importer
