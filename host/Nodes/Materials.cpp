// The surface materials. Nothing is rendered, so their outputs stay black.

#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Lists.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

/// A grey whose children's short names do not follow from its own: "ambc" has "acr".
AttributeRow ShaderColor(Name name, Name brief, Name childStem, double grey = 0) {
    return Compound(name, brief,
                    {Float(name + "R", childStem + "r", grey), Float(name + "G", childStem + "g", grey),
                     Float(name + "B", childStem + "b", grey)})
        .Keyable();
}

AttributeRow ShaderTangent(Name name, Name brief, Name childStem) {
    return Compound(name, brief,
                    {Float(name + "X", childStem + "x", 1), Float(name + "Y", childStem + "y", 1),
                     Float(name + "Z", childStem + "z", 1)});
}

AttributeRow ShaderFloat(Name name, Name brief, double initial = 0) {
    return Float(name, brief, initial).Keyable();
}

AttributeRow ShaderOutput(Name name, Name brief) {
    return Color(name, brief).Output([](const Plug&, double) { return Value(); });
}

AttributeRow HardwareShaderInput() { return ShaderColor("hardwareShader", "hws", "hw"); }
AttributeRow NormalCameraInput() { return Xyz(Kind::kFloat, "normalCamera", "n", {1, 1, 1}); }

const NodeTypes kMaterialTypes{
    {.name = "shadingDependNode",
     .abstract = true,
     .attributes = {ShaderOutput("outColor", "oc"), ShaderOutput("outTransparency", "ot"),
                    ShaderOutput("outGlowColor", "ogc")}},
    {.name = "lambert",
     .base = "shadingDependNode",
     .fn = MFn::kLambert,
     .attributes = {ShaderColor("color", "c", "c", 0.5), ShaderColor("transparency", "it", "it"),
                    ShaderColor("ambientColor", "ambc", "ac"), ShaderColor("incandescence", "ic", "i"),
                    ShaderFloat("diffuse", "dc", 0.8), ShaderFloat("translucence", "tc"),
                    ShaderFloat("glowIntensity", "gi"), ShaderFloat("refractiveIndex", "rfi", 1),
                    NormalCameraInput(), HardwareShaderInput()},
     .defaultNodes = {"lambert1"},
     .onNewScene = [] { List(NodeNamed("lambert1"), Listing::kShader); }},
    {.name = "reflect",
     .base = "lambert",
     .fn = MFn::kReflect,
     .abstract = true,
     .attributes = {ShaderColor("specularColor", "sc", "s", 0.5), ShaderFloat("reflectivity", "rfl", 0.5),
                    ShaderColor("reflectedColor", "rc", "r")}},
    {.name = "blinn",
     .base = "reflect",
     .fn = MFn::kBlinn,
     .attributes = {ShaderFloat("eccentricity", "ec", 0.3), ShaderFloat("specularRollOff", "sro", 0.7)}},
    {.name = "phong",
     .base = "reflect",
     .fn = MFn::kPhong,
     .attributes = {ShaderFloat("cosinePower", "cp", 20)}},
    {.name = "phongE",
     .base = "reflect",
     .fn = MFn::kPhongExplorer,
     .attributes = {ShaderFloat("roughness", "rn", 0.5), ShaderFloat("highlightSize", "hls", 0.5),
                    ShaderColor("whiteness", "wn", "wn", 0.5)}},
    {.name = "anisotropic",
     .base = "reflect",
     .fn = MFn::kAnisotropy,
     .attributes = {ShaderFloat("angle", "angl"), ShaderFloat("spreadX", "sprx", 13),
                    ShaderFloat("spreadY", "spry", 3), ShaderFloat("roughness", "roug", 0.7),
                    ShaderFloat("fresnelRefractiveIndex", "frfi", 6),
                    Bool("anisotropicReflectivity", "arfl", true),
                    ShaderTangent("tangentUCamera", "utan", "utn"),
                    ShaderTangent("tangentVCamera", "vtan", "vtn")}},
    {.name = "layeredShader",
     .base = "shadingDependNode",
     .fn = MFn::kLayeredShader,
     .attributes = {Enum("compositingFlag", "cf"),
                    Compound("inputs", "cs",
                             {Color("color", "c"), Color("transparency", "t"), Color("glowColor", "g")})
                        .Array(),
                    HardwareShaderInput()}},
    // Its outputs are what the user sets.
    {.name = "surfaceShader",
     .fn = MFn::kSurfaceShader,
     .attributes = {Color("outColor", "oc").Keyable(), Color("outTransparency", "ot").Keyable(),
                    Color("outGlowColor", "og").Keyable()}},
    {.name = "useBackground",
     .base = "shadingDependNode",
     .fn = MFn::kUseBackground,
     .attributes = {ShaderColor("specularColor", "sc", "s", 0.5), ShaderFloat("reflectivity", "rfl", 0.5),
                    ShaderFloat("shadowMask", "shm", 1)}},
    {.name = "rampShader",
     .base = "shadingDependNode",
     .fn = MFn::kRampShader,
     .attributes = {ColorRamp("color", "clr"), ColorRamp("transparency", "it"),
                    ColorRamp("incandescence", "ic"), ColorRamp("specularColor", "sc"),
                    ColorRamp("environment", "env"), CurveRamp("specularRollOff", "sro"),
                    CurveRamp("reflectivity", "rfl"), ShaderColor("ambientColor", "ambc", "ac"),
                    ShaderColor("reflectedColor", "rc", "r"), ShaderFloat("diffuse", "dc", 0.8),
                    ShaderFloat("eccentricity", "ec", 0.3), NormalCameraInput()}},
};

}  // namespace
}  // namespace host
