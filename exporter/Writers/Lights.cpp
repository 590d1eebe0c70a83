#include "exporter/Writers/Lights.h"

#include <maya/MFnVolumeLight.h>

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/GetterLines.h"

namespace YRTExport {
namespace {

constexpr AttrLine LightFlag(const char* keyword, const char* attribute) {
    return {keyword, attribute, LineKind::kInt};
}
constexpr AttrLine LightValue(const char* keyword, const char* attribute, float fallback = 0) {
    return {keyword, attribute, LineKind::kFloat, ScaleBy::kNothing, {fallback}};
}

constexpr AttrLine kAmbientLightLines[] = {
    LightValue("ambient_shade", "ambientShade"),
    LightFlag("cast_soft_shadows", "castSoftShadows"),
    LightValue("shadow_radius", "shadowRadius", 100),
};

constexpr AttrLine kShadowAndDecayLines[] = {
    LightFlag("use_depth_map_shadows", "useDepthMapShadows"),
    LightFlag("cast_soft_shadows", "castSoftShadows"),
    LightValue("shadow_radius", "lightRadius"),
    LightValue("decay_rate", "decayRate"),
    LightValue("depth_map_filter_size", "dmapFilterSize", 1),
    LightValue("depth_map_resolution", "dmapResolution", 512),
    LightValue("depth_map_bias", "dmapBias", 0.01f),
};

constexpr AttrLine kDirectionalLightLines[] = {LightValue("shadow_angle", "lightAngle")};

constexpr float kTwentyDegrees = 0.349066f;
constexpr AttrLine kSpotLightLines[] = {
    LightValue("cone_angle", "coneAngle", 2 * kTwentyDegrees),
    LightValue("penumbra_angle", "penumbraAngle"),
    LightValue("drop_off", "dropoff"),
    LightFlag("barn_doors", "barnDoors"),
    LightValue("\tleft_barn_door_angle", "leftBarnDoor", kTwentyDegrees),
    LightValue("\tright_barn_door_angle", "rightBarnDoor", kTwentyDegrees),
    LightValue("\ttop_barn_door_angle", "topBarnDoor", kTwentyDegrees),
    LightValue("\tbottom_barn_door_angle", "bottomBarnDoor", kTwentyDegrees),
    LightFlag("use_decay_regions", "useDecayRegions"),
};

constexpr AttrLine kVolumeLightLines[] = {
    LightValue("arc", "arc", 360),
    LightValue("cone_end_radius", "coneEndRadius"),
};

bool WriteDecayRegions(XFStream& stream, const MObject& light) {
    constexpr struct {
        const char *keyword, *start, *end;
        float fallbackStart, fallbackEnd;
    } kRegions[] = {
        {"decay_1", "startDistance1", "endDistance1", 1, 2},
        {"decay_2", "startDistance2", "endDistance2", 3, 6},
        {"decay_3", "startDistance3", "endDistance3", 8, 10},
    };
    for (const auto& region : kRegions) {
        stream.WriteFloat2(region.keyword,
                           ReadValue<float>(light, region.start).value_or(region.fallbackStart),
                           ReadValue<float>(light, region.end).value_or(region.fallbackEnd));
    }
    return true;
}

const char* GetRampInterpolationName(int interpolation) {
    switch (interpolation) {
        case MRampAttribute::kLinear: return "linear";
        case MRampAttribute::kSmooth: return "smooth";
        case MRampAttribute::kSpline: return "spline";
        default: return "none";
    }
}

/// A ramp that cannot be read shows its error and is written without entries, for readers require the block.
void WriteRamp(XFStream& stream, MRampAttribute& ramp, const char* name, bool holdsColours) {
    MIntArray indices, interpolations;
    MFloatArray positions, values;
    MColorArray colours;
    MStatus status;
    if (holdsColours) {
        ramp.getEntries(indices, positions, colours, interpolations, &status);
    } else {
        ramp.getEntries(indices, positions, values, interpolations, &status);
    }
    const unsigned count = Check(status) ? indices.length() : 0;

    stream.WriteLine(name, " {");
    stream.IncIndent();
    stream.WriteLine("type ", holdsColours ? "colour" : "curve");
    stream.WriteLine("count ", count);
    for (unsigned i = 0; i < count; ++i) {
        stream.WriteIndent() << indices[i] << ' ' << positions[i] << ' ';
        if (holdsColours) {
            stream << colours[i];
        } else {
            stream << values[i];
        }
        stream << ' ' << GetRampInterpolationName(interpolations[i]) << '\n';
    }
    stream.CloseBlock();
}

bool WriteLightRamps(XFStream& stream, const MObject& node) {
    MStatus status;
    MFnVolumeLight light(node, &status);
    YRT_TRY(status);
    MRampAttribute colour = light.colorRamp(&status);
    YRT_TRY(status);
    MRampAttribute penumbra = light.penumbraRamp(&status);
    YRT_TRY(status);
    WriteRamp(stream, colour, "color_ramp", true);
    WriteRamp(stream, penumbra, "penumbra_ramp", false);
    return true;
}

struct LightKind {
    MFn::Type type;
    const char* chunkName;
    std::span<const AttrLine> shadowLines = {};
    std::span<const AttrLine> ownLines = {};
    bool (*writeRest)(XFStream& stream, const MObject& light) = nullptr;
};

constexpr LightKind kLightKinds[] = {
    {MFn::kAmbientLight, "AMBIENT_LIGHT", {}, kAmbientLightLines},
    {MFn::kAreaLight, "AREA_LIGHT", kShadowAndDecayLines},
    {MFn::kPointLight, "POINT_LIGHT", kShadowAndDecayLines},
    {MFn::kDirectionalLight, "DIRECTIONAL_LIGHT", kShadowAndDecayLines, kDirectionalLightLines},
    {MFn::kSpotLight, "SPOT_LIGHT", kShadowAndDecayLines, kSpotLightLines, WriteDecayRegions},
    {MFn::kVolumeLight, "VOLUME_LIGHT", kShadowAndDecayLines, kVolumeLightLines, WriteLightRamps},
};

LightKind LightKindOf(const MObject& light) {
    for (const LightKind& kind : kLightKinds) {
        if (kind.type == light.apiType()) return kind;
    }
    return {MFn::kLight, "LIGHT"};
}

bool WriteCommonLightLines(XFStream& stream, const MFnLight& light) {
    MStatus status;
    stream.WriteColour("colour", light.color(&status));
    YRT_TRY(status);
    stream.WriteFloat("intensity", light.intensity());
    stream.WriteColour("shadow_colour", light.shadowColor(&status));
    YRT_TRY(status);
    if (gExportOptions->version < 4) return true;

    return WriteGetterLine(stream, "emit_ambient", light.object(), &MFnLight::lightAmbient) &&
           WriteGetterLine(stream, "emit_diffuse", light.object(), &MFnLight::lightDiffuse) &&
           WriteGetterLine(stream, "emit_specular", light.object(), &MFnLight::lightSpecular);
}

}  // namespace

bool WriteLight(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnLight light(node, &status);
    YRT_TRY(status);
    if (light.isIntermediateObject()) return true;

    const LightKind kind = LightKindOf(node);
    YRT_TRY(WriteNodeHeader(stream, node, kind.chunkName));
    YRT_TRY(WriteCommonLightLines(stream, light));
    YRT_TRY(WriteAttrLines(stream, node, kind.shadowLines));
    YRT_TRY(WriteAttrLines(stream, node, kind.ownLines));
    if (kind.writeRest) YRT_TRY(kind.writeRest(stream, node));
    return WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
