#include "importer/Builders/Lights.h"

#include <YRT/Lights/DirectionalLight.h>
#include <YRT/Lights/SpotLight.h>
#include <maya/MFnAmbientLight.h>
#include <maya/MFnAreaLight.h>
#include <maya/MFnDirectionalLight.h>
#include <maya/MFnLight.h>
#include <maya/MFnPointLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MFnVolumeLight.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "importer/Builders/Builder.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

/// The file holds as floats what Maya keeps in 16 bits.
template <auto Getter>
PlugValue TruncatedToShort(const XExtendedLight& light) {
    const float value = (light.*Getter)();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<float>(value, SHRT_MIN, SHRT_MAX));
}

enum RegionBound { kRegionStart, kRegionEnd };

template <auto Getter, RegionBound bound>
PlugValue DecayDistance(const XSpotLight& light) {
    float start = 0, end = 0;
    (light.*Getter)(start, end);
    return bound == kRegionStart ? start : end;
}

constexpr ValueRow<XLight> kLightValues[] = {
    {"color", [](const XLight& light) -> PlugValue { return light.GetColour(); }},
    {"intensity", From<&XLight::GetIntensity>},
};

constexpr ValueRow<XExtendedLight> kShadowValues[] = {
    {"castSoftShadows", From<&XExtendedLight::GetCastsSoftShadows>},
    {"useDepthMapShadows", From<&XExtendedLight::GetUseDepthMapShadows>},
    {"lightRadius", From<&XExtendedLight::GetShadowRadius>},
    {"decayRate", TruncatedToShort<&XExtendedLight::GetDecayRate>},
    {"dmapFilterSize", TruncatedToShort<&XExtendedLight::GetDepthMapFilterSize>},
    {"dmapResolution", TruncatedToShort<&XExtendedLight::GetDepthMapResolution>},
    {"dmapBias", From<&XExtendedLight::GetDepthMapBias>},
};

constexpr ValueRow<XSpotLight> kSpotValues[] = {
    {"coneAngle", From<&XSpotLight::GetConeAngle>},
    {"penumbraAngle", From<&XSpotLight::GetPenumbraAngle>},
    {"dropoff", From<&XSpotLight::GetDropOff>},
    {"barnDoors", From<&XSpotLight::GetHasBarnDoors>},
    {"useDecayRegions", From<&XSpotLight::GetUseDecayRegions>},
};

constexpr ValueRow<XSpotLight> kBarnDoorValues[] = {
    {"bottomBarnDoor", From<&XSpotLight::GetBottomBarnDoorAngle>},
    {"leftBarnDoor", From<&XSpotLight::GetLeftBarnDoorAngle>},
    {"rightBarnDoor", From<&XSpotLight::GetRightBarnDoorAngle>},
    {"topBarnDoor", From<&XSpotLight::GetTopBarnDoorAngle>},
};

constexpr ValueRow<XSpotLight> kDecayRegionValues[] = {
    {"startDistance1", DecayDistance<&XSpotLight::GetFirstDecayRegion, kRegionStart>},
    {"endDistance1", DecayDistance<&XSpotLight::GetFirstDecayRegion, kRegionEnd>},
    {"startDistance2", DecayDistance<&XSpotLight::GetSecondDecayRegion, kRegionStart>},
    {"endDistance2", DecayDistance<&XSpotLight::GetSecondDecayRegion, kRegionEnd>},
    {"startDistance3", DecayDistance<&XSpotLight::GetThirdDecayRegion, kRegionStart>},
    {"endDistance3", DecayDistance<&XSpotLight::GetThirdDecayRegion, kRegionEnd>},
};

MStatus ApplySpotValues(const MFnLight& fn, const XSpotLight& light) {
    IMPORT_TRY(ApplyValues(fn, light, kSpotValues));
    if (light.GetHasBarnDoors()) IMPORT_TRY(ApplyValues(fn, light, kBarnDoorValues));
    if (light.GetUseDecayRegions()) IMPORT_TRY(ApplyValues(fn, light, kDecayRegionValues));
    return MS::kSuccess;
}

template <class Fn>
MObject NewLightShape(const MObject& parent, MStatus& status) {
    return Fn().create(parent, /*visible=*/true, /*wantTransform=*/false, &status);
}

MObject NewLightShapeFor(const XLight& light, const MObject& parent, MStatus& status) {
    switch (light.GetApiType()) {
        case XFn::kAmbientLight: return NewLightShape<MFnAmbientLight>(parent, status);
        case XFn::kAreaLight: return NewLightShape<MFnAreaLight>(parent, status);
        case XFn::kDirectionalLight: return NewLightShape<MFnDirectionalLight>(parent, status);
        case XFn::kSpotLight: return NewLightShape<MFnSpotLight>(parent, status);
        case XFn::kVolumeLight: return NewLightShape<MFnVolumeLight>(parent, status);
        default: return NewLightShape<MFnPointLight>(parent, status);
    }
}

}  // namespace

MStatus CreateLight(ImportContext&, XLight& light) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(light, parent));
    MStatus status;
    MFnLight fn;
    const MObject made = NewLightShapeFor(light, parent, status);
    IMPORT_TRY(RecordNode(light, fn, made, status));
    IMPORT_TRY(NameAfter(light, fn));

    IMPORT_TRY(ApplyValues(fn, light, kLightValues));
    if (const auto* directional = NodeCast<XDirectionalLight>(&light))
        IMPORT_TRY(SetPlugValue(fn, "lightAngle", directional->GetShadowAngle()));
    if (const auto* spot = NodeCast<XSpotLight>(&light)) IMPORT_TRY(ApplySpotValues(fn, *spot));
    if (const auto* extended = NodeCast<XExtendedLight>(&light))
        IMPORT_TRY(ApplyValues(fn, *extended, kShadowValues));
    return MS::kSuccess;
}

}  // namespace YRT::Importer
