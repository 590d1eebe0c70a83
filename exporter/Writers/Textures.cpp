// The textures that are made of other textures: layers, bumps and environments.

#include "exporter/Writers/Textures.h"

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Materials.h"

namespace YRTExport {
namespace {

constexpr const char* kBlendModeNames[] = {"none",     "over",       "in",         "out",     "add",
                                           "subtract", "multiply",   "difference", "lighten", "darken",
                                           "saturate", "desaturate", "illuminate"};

/// Attributes and keywords alike.
constexpr const char* kCubeMapFaces[] = {"left", "right", "top", "bottom", "front", "back"};

/// The id of the node of that kind that feeds the attribute, or 0.
std::optional<int> FindSourceId(const MObject& node, const char* attribute, MFn::Type kind) {
    MStatus status;
    const MPlug plug = FindPlug(node, attribute, &status);
    YRT_TRY(status);
    const MObject source = SourceOfKind(plug, kind, &status);
    YRT_TRY(status);
    return GetSceneNodeTable()->GetId(source);
}

/// A failure is shown, and counts as no texture.
int FindConnectedTexture(const MObject& node, const char* attribute) {
    return FindSourceId(node, attribute, MFn::kFileTexture).value_or(0);
}

struct TextureLayer {
    MFloatVector colour;
    float alpha = 0;
    int input = 0;
    int blendMode = 0;
};

/// 0 for the procedural textures and others that are collected as a layer's input but have no chunk.
int GetLayerInputId(const MObject& input) {
    const bool isTexture = input.hasFn(MFn::kFileTexture) || input.hasFn(MFn::kLayeredTexture);
    return isTexture ? GetSceneNodeTable()->GetId(input) : GetMaterialId(input);
}

std::optional<TextureLayer> ReadTextureLayer(const MPlug& element) {
    enum Child { kColour, kAlpha, kBlendMode };
    TextureLayer layer;
    YRT_TRY(GetValue(element.child(kColour), layer.colour));
    YRT_TRY(GetValue(element.child(kAlpha), layer.alpha));
    YRT_TRY(GetValue(element.child(kBlendMode), layer.blendMode));
    MStatus status;
    const std::vector<MPlug> sources = ConnectedPlugs(element.child(kColour), kSources, &status);
    YRT_TRY(status);
    if (!sources.empty()) layer.input = GetLayerInputId(sources.front().node());
    return layer;
}

}  // namespace

bool WriteLayeredTexture(XFStream& stream, const MObject& texture) {
    std::vector<TextureLayer> layers;
    for (const MPlug& element : Elements(FindPlug(texture, "cs"))) {
        const std::optional<TextureLayer> layer = ReadTextureLayer(element);
        YRT_TRY(layer.has_value());
        layers.push_back(*layer);
    }

    YRT_TRY(WriteNodeHeader(stream, texture, "LAYERED_TEXTURE"));
    stream.WriteLine("inputs ", layers.size());
    for (const TextureLayer& layer : layers) {
        stream.WriteLine("\ttexture ", layer.colour, ' ', layer.alpha, "  input ", layer.input, " mode ",
                         WordOfNumber(kBlendModeNames, layer.blendMode, "none"));
    }
    return WriteNodeFooter(stream, texture);
}

bool WriteBumpMap(XFStream& stream, const MObject& bump) {
    YRT_TRY(WriteNodeHeader(stream, bump, "BUMP_MAP"));
    float depth = 0;
    YRT_TRY(GetValue(bump, "bumpDepth", depth));
    const std::optional<int> heights = FindSourceId(bump, "bumpValue", MFn::kFileTexture);
    YRT_TRY(heights.has_value());
    stream.WriteFloat("bump_depth", *heights != 0 ? depth : 0);
    stream.WriteInt("texture_id", *heights);
    return WriteNodeFooter(stream, bump);
}

bool WriteCubeMap(XFStream& stream, const MObject& cube) {
    YRT_TRY(WriteNodeHeader(stream, cube, "CUBE_MAP"));
    MStatus status;
    const MObject placement = SourceOfKind(FindPlug(cube, "placementMatrix"), MFn::kPlace3dTexture, &status);
    YRT_TRY(status);

    // An artist adds this attribute to have the faces rendered at run time, from the placement.
    const MPlug dynamicPlug = FindPlug(cube, "dynamic");
    bool isDynamic = false;
    if (!placement.isNull() && !dynamicPlug.isNull()) YRT_TRY(GetValue(dynamicPlug, isDynamic));

    stream.WriteInt("dynamic", isDynamic);
    stream.WriteInt("placement", GetSceneNodeTable()->GetId(placement));
    if (!isDynamic) {
        for (const char* face : kCubeMapFaces) stream.WriteInt(face, FindConnectedTexture(cube, face));
    }
    return WriteNodeFooter(stream, cube);
}

bool WriteSphereMap(XFStream& stream, const MObject& sphere) {
    YRT_TRY(WriteNodeHeader(stream, sphere, "SPHERE_MAP"));
    const int image = FindConnectedTexture(sphere, "image");
    const std::optional<int> placement = FindSourceId(sphere, "placementMatrix", MFn::kPlace3dTexture);
    YRT_TRY(placement.has_value());
    stream.WriteInt("image", image);
    stream.WriteInt("placement", *placement);
    return WriteNodeFooter(stream, sphere);
}

}  // namespace YRTExport
