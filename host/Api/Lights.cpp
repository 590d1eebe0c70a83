#include <maya/MFnAmbientLight.h>
#include <maya/MFnAreaLight.h>
#include <maya/MFnDirectionalLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MFnVolumeLight.h>

#include "host/Api/Call.h"
#include "host/Nodes/Lists.h"
#include "host/Nodes/Sets/Sets.h"

namespace {

/// Gives the shape, unless a transform was made for it and is wanted. A visible light is listed, and its
/// transform joins the set of lights that shine by default.
MObject CreateLightShape(MFnLight& functionSet, const char* type, const MObject& parent, bool visible,
                         bool wantTransform) {
    const MObject top = host::CreateAndAttach(functionSet, type, parent);
    host::Node& shape = host::NodeOf(functionSet);
    if (visible) host::ListLight(shape);
    return wantTransform ? top : host::ToObject(shape);
}

MRampAttribute LightRamp(const char* call, const MFnLight& light, const char* attribute, MStatus* status) {
    return host::Answer(call, status,
                        [&] { return MRampAttribute(host::ToPlug(host::NodeOf(light)[attribute])); });
}

}  // namespace

HOST_GETTER(MFnLight, MColor, color, "color")
HOST_GETTER(MFnLight, float, intensity, "intensity")
HOST_GETTER(MFnLight, MColor, shadowColor, "shadowColor")
HOST_GETTER(MFnLight, bool, lightAmbient, "lightAmbient")
HOST_GETTER(MFnLight, bool, lightDiffuse, "lightDiffuse")
HOST_GETTER(MFnLight, bool, lightSpecular, "lightSpecular")

#define LIGHT_CREATE(Class, nodeType)                                                                 \
    MObject Class::create(const MObject& parent, bool visible, bool wantTransform, MStatus* status) { \
        return host::Answer(HOST_CALL, status, [&] {                                                  \
            return CreateLightShape(*this, nodeType, parent, visible, wantTransform);                 \
        });                                                                                           \
    }

LIGHT_CREATE(MFnAmbientLight, "ambientLight")
LIGHT_CREATE(MFnAreaLight, "areaLight")
LIGHT_CREATE(MFnDirectionalLight, "directionalLight")
LIGHT_CREATE(MFnPointLight, "pointLight")
LIGHT_CREATE(MFnSpotLight, "spotLight")
LIGHT_CREATE(MFnVolumeLight, "volumeLight")

#undef LIGHT_CREATE

MRampAttribute MFnVolumeLight::colorRamp(MStatus* status) {
    return LightRamp(HOST_CALL, *this, "colorRange", status);
}

MRampAttribute MFnVolumeLight::penumbraRamp(MStatus* status) {
    return LightRamp(HOST_CALL, *this, "penumbra", status);
}
