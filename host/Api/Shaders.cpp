#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLayeredShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>

#include "host/Api/Call.h"
#include "host/Nodes/Lists.h"

namespace {

MObject CreateShader(const char* call, MFnBase& functionSet, const char* type, bool listed, MStatus* status) {
    return host::Answer(call, status, [&] {
        MObject shader = host::CreateAndAttach(functionSet, type);
        if (listed) host::List(host::NodeOf(shader), host::Listing::kShader);
        return shader;
    });
}

}  // namespace

MObject MFnLambertShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "lambert", visible, status);
}
HOST_SETTER(MFnLambertShader, MColor, setColor, "color")
HOST_SETTER(MFnLambertShader, MColor, setTransparency, "transparency")
HOST_SETTER(MFnLambertShader, MColor, setAmbientColor, "ambientColor")
HOST_SETTER(MFnLambertShader, MColor, setIncandescence, "incandescence")

HOST_SETTER(MFnReflectShader, MColor, setSpecularColor, "specularColor")

MObject MFnBlinnShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "blinn", visible, status);
}
HOST_PROPERTY(MFnBlinnShader, float, eccentricity, setEccentricity, "eccentricity")
HOST_PROPERTY(MFnBlinnShader, float, specularRollOff, setSpecularRollOff, "specularRollOff")

MObject MFnPhongShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "phong", visible, status);
}
HOST_PROPERTY(MFnPhongShader, float, cosPower, setCosPower, "cosinePower")

MObject MFnPhongEShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "phongE", visible, status);
}
HOST_PROPERTY(MFnPhongEShader, float, roughness, setRoughness, "roughness")
HOST_PROPERTY(MFnPhongEShader, float, highlightSize, setHighlightSize, "highlightSize")

MObject MFnAnisotropyShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "anisotropic", visible, status);
}
HOST_PROPERTY(MFnAnisotropyShader, MColor, tangentUCamera, setTangentUCamera, "tangentUCamera")
HOST_PROPERTY(MFnAnisotropyShader, MColor, tangentVCamera, setTangentVCamera, "tangentVCamera")
HOST_PROPERTY(MFnAnisotropyShader, float, correlationX, setCorrelationX, "spreadX")
HOST_PROPERTY(MFnAnisotropyShader, float, correlationY, setCorrelationY, "spreadY")
HOST_PROPERTY(MFnAnisotropyShader, float, roughness, setRoughness, "roughness")
HOST_PROPERTY(MFnAnisotropyShader, float, rotateAngle, setRotateAngle, "angle")
HOST_PROPERTY(MFnAnisotropyShader, float, refractiveIndex, setRefractiveIndex, "fresnelRefractiveIndex")
HOST_PROPERTY(MFnAnisotropyShader, bool, anisotropicReflectivity, setAnisotropicReflectivity,
              "anisotropicReflectivity")

MObject MFnLayeredShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "layeredShader", visible, status);
}
HOST_SETTER(MFnLayeredShader, short, setCompositingFlag, "compositingFlag")
