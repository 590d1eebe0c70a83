#include <maya/MRampAttribute.h>

#include <numbers>

#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

constexpr double LightDegrees(double degrees) { return degrees * std::numbers::pi / 180; }

/// What the light's switch says, where it has one.
Value LightSwitch(const Plug& output, std::string_view name, bool without, double time) {
    const Plug plug = FindPlug(*output.node, name);
    return plug ? ReadNumber(plug, time) : without;
}

Value LightsAmbient(const Plug& plug, double time) {
    return LightSwitch(plug, "emitAmbient", plug.node->HasFn(MFn::kAmbientLight), time);
}
Value LightsDiffuse(const Plug& plug, double time) { return LightSwitch(plug, "emitDiffuse", true, time); }
Value LightsSpecular(const Plug& plug, double time) { return LightSwitch(plug, "emitSpecular", false, time); }

AttributeRow BarnDoor(Name name, Name brief) { return Angle(name, brief, LightDegrees(20)); }

template <class T>
void AddLinearEntry(const Plug& ramp, double position, const T& value) {
    const Plug entry = ramp.NextElement();
    Write(entry.Child(kRampPosition), position);
    Write(entry.Child(kRampValue), value);
    Write(entry.Child(kRampInterpolation), MRampAttribute::kLinear);
}

void AddDefaultLightRamps(Node& light) {
    AddLinearEntry(light["colorRange"], 0, MColor(0, 0, 0));
    AddLinearEntry(light["colorRange"], 1, MColor(1, 1, 1));
    AddLinearEntry(light["penumbra"], 0, 1);
    AddLinearEntry(light["penumbra"], 1, 0);
}

const NodeTypes kLightTypes{
    {.name = "light",
     .base = "shape",
     .fn = MFn::kLight,
     .abstract = true,
     .attributes = {Compound("color", "cl",
                             {Float("colorR", "cr", 1), Float("colorG", "cg", 1), Float("colorB", "cb", 1)})
                        .Keyable(),
                    Float("intensity", "in", 1).Keyable(),
                    Compound(
                        "shadowColor", "sc",
                        {Float("shadColorR", "scr"), Float("shadColorG", "scg"), Float("shadColorB", "scb")})
                        .Keyable(),
                    Compound("lightData", "ltd",
                             {Bool("lightAmbient", "la").Output(LightsAmbient),
                              Bool("lightDiffuse", "ldf").Output(LightsDiffuse),
                              Bool("lightSpecular", "ls").Output(LightsSpecular)})}},
    {.name = "ambientLight",
     .base = "light",
     .fn = MFn::kAmbientLight,
     .attributes = {Float("ambientShade", "as", 0.45).Keyable(), Bool("castSoftShadows", "cw"),
                    Float("shadowRadius", "sr")}},
    {.name = "nonAmbientLightShapeNode",
     .base = "light",
     .fn = MFn::kNonAmbientLight,
     .abstract = true,
     .attributes = {Enum("decayRate", "de"), Bool("emitDiffuse", "edi", true),
                    Bool("emitSpecular", "esp", true)}},
    {.name = "nonExtendedLightShapeNode",
     .base = "nonAmbientLightShapeNode",
     .fn = MFn::kNonExtendedLight,
     .abstract = true,
     .attributes = {Float("lightRadius", "lr"), Bool("castSoftShadows", "cw"),
                    Bool("useDepthMapShadows", "dms"), Short("dmapFilterSize", "fs", 1),
                    Short("dmapResolution", "dr", 512), Float("dmapBias", "db", 0.001)}},
    {.name = "areaLight", .base = "nonExtendedLightShapeNode", .fn = MFn::kAreaLight},
    {.name = "pointLight", .base = "nonExtendedLightShapeNode", .fn = MFn::kPointLight},
    // Its light angle is a plain number of degrees.
    {.name = "directionalLight",
     .base = "nonExtendedLightShapeNode",
     .fn = MFn::kDirectionalLight,
     .attributes = {Float("lightAngle", "lang")}},
    {.name = "spotLight",
     .base = "nonExtendedLightShapeNode",
     .fn = MFn::kSpotLight,
     .attributes = {Angle("coneAngle", "ca", LightDegrees(40)).Keyable(),
                    Angle("penumbraAngle", "pa").Keyable(), Double("dropoff", "dro").Keyable(),
                    Bool("barnDoors", "bd"), BarnDoor("leftBarnDoor", "lbd"),
                    BarnDoor("rightBarnDoor", "rbd"), BarnDoor("topBarnDoor", "tbd"),
                    BarnDoor("bottomBarnDoor", "bbd"), Bool("useDecayRegions", "udr"),
                    Distance("startDistance1", "sd1", 1), Distance("endDistance1", "ed1", 2),
                    Distance("startDistance2", "sd2", 3), Distance("endDistance2", "ed2", 6),
                    Distance("startDistance3", "sd3", 8), Distance("endDistance3", "ed3", 10)}},
    // Its arc is a plain number of degrees.
    {.name = "volumeLight",
     .base = "pointLight",
     .fn = MFn::kVolumeLight,
     .attributes = {Float("arc", "ac", 360), Float("coneEndRadius", "cer"), Bool("emitAmbient", "ema"),
                    ColorRamp("colorRange", "crg"), CurveRamp("penumbra", "pen")},
     .onCreate = AddDefaultLightRamps},
};

}  // namespace
}  // namespace host
