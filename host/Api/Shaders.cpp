#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLayeredShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>

#include "host/Api/Call.h"
#include "host/Nodes/Materials.h"

namespace {

MObject CreateShader(const char* call, MFnBase& functionSet, const char* type, bool listed, MStatus* status) {
    return host::Answer(call, status, [&] {
        const MObject shader = host::CreateAndAttach(functionSet, type);
        if (listed) host::ListAsShader(host::NodeOf(shader));
        return shader;
    });
}

}  // namespace

/// Defines the getter and the setter of one attribute.
#define SHADER_PROPERTY(Class, Type, getter, setter, attribute)      \
    Type Class::getter(MStatus* status) const {                      \
        return host::Get<Type>(HOST_CALL, *this, attribute, status); \
    }                                                                \
    MStatus Class::setter(const Type& value) { return host::Set(HOST_CALL, *this, attribute, value); }

MObject MFnLambertShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "lambert", visible, status);
}
SHADER_PROPERTY(MFnLambertShader, MColor, color, setColor, "color")
SHADER_PROPERTY(MFnLambertShader, MColor, transparency, setTransparency, "transparency")
SHADER_PROPERTY(MFnLambertShader, MColor, ambientColor, setAmbientColor, "ambientColor")
SHADER_PROPERTY(MFnLambertShader, MColor, incandescence, setIncandescence, "incandescence")
SHADER_PROPERTY(MFnLambertShader, float, diffuseCoeff, setDiffuseCoeff, "diffuse")

SHADER_PROPERTY(MFnReflectShader, MColor, specularColor, setSpecularColor, "specularColor")
SHADER_PROPERTY(MFnReflectShader, MColor, reflectedColor, setReflectedColor, "reflectedColor")
SHADER_PROPERTY(MFnReflectShader, float, reflectivity, setReflectivity, "reflectivity")

MObject MFnBlinnShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "blinn", visible, status);
}
SHADER_PROPERTY(MFnBlinnShader, float, eccentricity, setEccentricity, "eccentricity")
SHADER_PROPERTY(MFnBlinnShader, float, specularRollOff, setSpecularRollOff, "specularRollOff")

MObject MFnPhongShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "phong", visible, status);
}
SHADER_PROPERTY(MFnPhongShader, float, cosPower, setCosPower, "cosinePower")

MObject MFnPhongEShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "phongE", visible, status);
}
SHADER_PROPERTY(MFnPhongEShader, float, roughness, setRoughness, "roughness")
SHADER_PROPERTY(MFnPhongEShader, float, highlightSize, setHighlightSize, "highlightSize")
SHADER_PROPERTY(MFnPhongEShader, MColor, whiteness, setWhiteness, "whiteness")

MObject MFnAnisotropyShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "anisotropic", visible, status);
}
SHADER_PROPERTY(MFnAnisotropyShader, MColor, tangentUCamera, setTangentUCamera, "tangentUCamera")
SHADER_PROPERTY(MFnAnisotropyShader, MColor, tangentVCamera, setTangentVCamera, "tangentVCamera")
SHADER_PROPERTY(MFnAnisotropyShader, float, correlationX, setCorrelationX, "spreadX")
SHADER_PROPERTY(MFnAnisotropyShader, float, correlationY, setCorrelationY, "spreadY")
SHADER_PROPERTY(MFnAnisotropyShader, float, roughness, setRoughness, "roughness")
SHADER_PROPERTY(MFnAnisotropyShader, float, rotateAngle, setRotateAngle, "angle")
SHADER_PROPERTY(MFnAnisotropyShader, float, refractiveIndex, setRefractiveIndex, "fresnelRefractiveIndex")
SHADER_PROPERTY(MFnAnisotropyShader, bool, anisotropicReflectivity, setAnisotropicReflectivity,
                "anisotropicReflectivity")

MObject MFnLayeredShader::create(bool visible, MStatus* status) {
    return CreateShader(HOST_CALL, *this, "layeredShader", visible, status);
}
SHADER_PROPERTY(MFnLayeredShader, short, compositingFlag, setCompositingFlag, "compositingFlag")

#undef SHADER_PROPERTY
