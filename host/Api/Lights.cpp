#include <maya/MFnAmbientLight.h>
#include <maya/MFnAreaLight.h>
#include <maya/MFnDirectionalLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MFnVolumeLight.h>

#include <span>

#include "host/Api/Call.h"
#include "host/Nodes/Sets/Sets.h"

namespace {

constexpr std::string_view kBarnDoorAttributes[] = {"leftBarnDoor", "rightBarnDoor", "topBarnDoor",
                                                    "bottomBarnDoor"};
constexpr std::string_view kRegionStarts[] = {"startDistance1", "startDistance2", "startDistance3"};
constexpr std::string_view kRegionEnds[] = {"endDistance1", "endDistance2", "endDistance3"};

/// A bad index gives a name that no node has, so that the call fails.
std::string_view AttributeAt(std::span<const std::string_view> names, size_t index) {
    return index < names.size() ? names[index] : "?";
}

/// Gives the shape, unless a transform was made for it and is wanted. A visible light's transform joins the
/// set of lights that shine by default.
MObject CreateLightShape(MFnLight& functionSet, const char* type, const MObject& parent, bool visible,
                         bool wantTransform) {
    const MObject top = host::CreateAndAttach(functionSet, type, parent);
    host::Node& shape = host::NodeOf(functionSet);
    if (visible) host::AddToSet(host::NodeNamed("defaultLightSet"), {host::DagPath{&shape}.Parent()});
    return wantTransform ? top : host::ToObject(shape);
}

MRampAttribute LightRamp(const char* call, const MFnLight& light, const char* attribute, MStatus* status) {
    return host::Answer(call, status,
                        [&] { return MRampAttribute(host::ToPlug(host::NodeOf(light)[attribute])); });
}

}  // namespace

#define LIGHT_CREATE(Class, nodeType)                                                                 \
    MObject Class::create(const MObject& parent, bool visible, bool wantTransform, MStatus* status) { \
        return host::Answer(HOST_CALL, status, [&] {                                                  \
            return CreateLightShape(*this, nodeType, parent, visible, wantTransform);                 \
        });                                                                                           \
    }

HOST_PROPERTY(MFnLight, MColor, color, setColor, "color")
HOST_PROPERTY(MFnLight, float, intensity, setIntensity, "intensity")
HOST_GETTER(MFnLight, MColor, shadowColor, "shadowColor")
HOST_GETTER(MFnLight, bool, lightAmbient, "lightAmbient")
HOST_GETTER(MFnLight, bool, lightDiffuse, "lightDiffuse")
HOST_GETTER(MFnLight, bool, lightSpecular, "lightSpecular")

LIGHT_CREATE(MFnAmbientLight, "ambientLight")
HOST_GETTER(MFnAmbientLight, float, ambientShade, "ambientShade")
HOST_GETTER(MFnAmbientLight, bool, castSoftShadows, "castSoftShadows")
HOST_GETTER(MFnAmbientLight, float, shadowRadius, "shadowRadius")

HOST_PROPERTY(MFnNonAmbientLight, short, decayRate, setDecayRate, "decayRate")

HOST_PROPERTY(MFnNonExtendedLight, float, shadowRadius, setShadowRadius, "lightRadius")
HOST_PROPERTY(MFnNonExtendedLight, bool, castSoftShadows, setCastSoftShadows, "castSoftShadows")
HOST_PROPERTY(MFnNonExtendedLight, bool, useDepthMapShadows, setUseDepthMapShadows, "useDepthMapShadows")
HOST_PROPERTY(MFnNonExtendedLight, short, depthMapFilterSize, setDepthMapFilterSize, "dmapFilterSize")
HOST_PROPERTY(MFnNonExtendedLight, short, depthMapResolution, setDepthMapResolution, "dmapResolution")
HOST_PROPERTY(MFnNonExtendedLight, float, depthMapBias, setDepthMapBias, "dmapBias")

LIGHT_CREATE(MFnAreaLight, "areaLight")

LIGHT_CREATE(MFnPointLight, "pointLight")

LIGHT_CREATE(MFnDirectionalLight, "directionalLight")
HOST_PROPERTY(MFnDirectionalLight, float, shadowAngle, setShadowAngle, "lightAngle")

LIGHT_CREATE(MFnSpotLight, "spotLight")
HOST_PROPERTY(MFnSpotLight, double, coneAngle, setConeAngle, "coneAngle")
HOST_PROPERTY(MFnSpotLight, double, penumbraAngle, setPenumbraAngle, "penumbraAngle")
HOST_PROPERTY(MFnSpotLight, double, dropOff, setDropOff, "dropoff")
HOST_PROPERTY(MFnSpotLight, bool, barnDoors, setBarnDoors, "barnDoors")
HOST_PROPERTY(MFnSpotLight, bool, useDecayRegions, setUseDecayRegions, "useDecayRegions")

double MFnSpotLight::barnDoorAngle(MBarnDoor door, MStatus* status) const {
    return host::Get<double>(HOST_CALL, *this, AttributeAt(kBarnDoorAttributes, door), status);
}
MStatus MFnSpotLight::setBarnDoorAngle(MBarnDoor door, double value) {
    return host::Set(HOST_CALL, *this, AttributeAt(kBarnDoorAttributes, door), value);
}

double MFnSpotLight::startDistance(MDecayRegion region, MStatus* status) const {
    return host::Get<double>(HOST_CALL, *this, AttributeAt(kRegionStarts, region), status);
}
MStatus MFnSpotLight::setStartDistance(MDecayRegion region, double value) {
    return host::Set(HOST_CALL, *this, AttributeAt(kRegionStarts, region), value);
}

double MFnSpotLight::endDistance(MDecayRegion region, MStatus* status) const {
    return host::Get<double>(HOST_CALL, *this, AttributeAt(kRegionEnds, region), status);
}
MStatus MFnSpotLight::setEndDistance(MDecayRegion region, double value) {
    return host::Set(HOST_CALL, *this, AttributeAt(kRegionEnds, region), value);
}

LIGHT_CREATE(MFnVolumeLight, "volumeLight")
HOST_GETTER(MFnVolumeLight, float, arc, "arc")
HOST_GETTER(MFnVolumeLight, float, coneEndRadius, "coneEndRadius")

MRampAttribute MFnVolumeLight::colorRamp(MStatus* status) {
    return LightRamp(HOST_CALL, *this, "colorRange", status);
}

MRampAttribute MFnVolumeLight::penumbraRamp(MStatus* status) {
    return LightRamp(HOST_CALL, *this, "penumbra", status);
}

#undef LIGHT_CREATE
