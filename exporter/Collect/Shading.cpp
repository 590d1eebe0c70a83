// Collecting materials, hardware shaders and textures.

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Check.h"
#include "exporter/Collect/Steps.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

/// The faces of an environment cube, the image of a sphere and the heights of a bump.
constexpr const char* kTextureInputs[] = {"left", "right", "top",   "bottom",
                                          "back", "front", "image", "bumpValue"};

bool HasPlainTextures(const MObject& node) {
    return node.hasFn(MFn::kLambert) || node.hasFn(MFn::kRampShader) || node.hasFn(MFn::kSurfaceShader);
}

void AddHardwareShader(Walk& walk, const MObject& shader) {
    if (!walk.FirstVisit(AddHardwareShader, shader)) return;
    walk.Register(NodeFamily::kHardwareShader, shader);
    for (const MObject& node : ConnectedNodes(shader, kBothWays)) {
        if (node.apiType() == MFn::kFileTexture) walk.Then(AddFileTexture, node);
        if (node.apiType() == MFn::kBump) walk.Then(AddTextureNode, node);
    }
}

void QueueTextures(Walk& walk, const MObject& material) {
    for (const MObject& node : ConnectedNodes(material, kBothWays)) {
        if (node.apiType() == MFn::kFileTexture || node.hasFn(MFn::kLayeredTexture))
            walk.Then(AddFileTexture, node);
        if (node.hasFn(MFn::kBump)) walk.Then(AddTextureNode, node);
    }
}

void QueueShaderLayers(Walk& walk, const MObject& layeredShader) {
    for (const MObject& node : ConnectedNodes(layeredShader, kSources)) {
        if (IsMaterial(node)) {
            walk.Then(AddMaterial, node);
        } else if (node.hasFn(MFn::kFileTexture) || node.hasFn(MFn::kLayeredTexture)) {
            walk.Then(AddFileTexture, node);
        }
    }
}

void QueueEnvironmentMap(Walk& walk, const MObject& material) {
    const MObject map = FirstConnectedNode(FindPlug(material, "rc"), kSources);
    if (map.apiType() != MFn::kEnvCube && map.apiType() != MFn::kEnvSphere) return;
    walk.Then(AddTextureNode, map);
    walk.Then(AddTransformHierarchy, SourceOfKind(FindPlug(map, "placementMatrix"), MFn::kPlace3dTexture));
}

void FinishMaterial(Walk& walk, const MObject& material) { walk.FirstVisit(FinishMaterial, material); }

/// False, after an error is shown, when a layer cannot be read.
bool QueueTextureLayers(Walk& walk, const MObject& layeredTexture) {
    const MPlug inputs = FindPlug(layeredTexture, "cs");
    if (inputs.isNull()) return true;
    MStatus status;
    const std::vector<MPlug> layers = Elements(inputs, &status);
    YRT_TRY(status);
    for (const MPlug& layer : layers) {
        const MPlug colour = layer.child(0, &status);
        YRT_TRY(status);
        const MObject input = FirstConnectedNode(colour, kSources);
        walk.Then(
            input.hasFn(MFn::kLambert) || input.hasFn(MFn::kLayeredShader) ? AddMaterial : AddFileTexture,
            input);
    }
    return true;
}

}  // namespace

bool IsMaterial(const MObject& node) {
    return HasPlainTextures(node) || node.hasFn(MFn::kUseBackground) || node.hasFn(MFn::kLayeredShader) ||
           FindNewNodeTypeInfo(node, BaseKind::kMaterial);
}

void AddMaterial(Walk& walk, const MObject& material) {
    // A layered texture may lead back to a material that is being walked. That always ends, and ids in stored
    // files reflect it. Layered shaders, though, can form a ring.
    const bool isLayered = material.hasFn(MFn::kLayeredShader);
    if (isLayered ? !walk.FirstVisit(AddMaterial, material) : walk.Visited(FinishMaterial, material)) return;

    walk.Register(NodeFamily::kMaterial, material);
    if (HasPlainTextures(material)) QueueTextures(walk, material);
    if (isLayered) QueueShaderLayers(walk, material);
    walk.Then(AddHardwareShader, FirstConnectedNode(FindPlug(material, "hardwareShader"), kSources));
    QueueEnvironmentMap(walk, material);
    walk.Then(FinishMaterial, material);
}

void AddFileTexture(Walk& walk, const MObject& texture) {
    const bool isNew = walk.Table().Insert(NodeFamily::kFileTexture, texture);
    if (isNew && texture.hasFn(MFn::kLayeredTexture) && !QueueTextureLayers(walk, texture)) return;
    walk.Then(AddNamedNode, texture);
}

void AddTextureNode(Walk& walk, const MObject& texture) {
    for (const char* input : kTextureInputs) {
        const MObject file = SourceOfKind(FindPlug(texture, input), MFn::kFileTexture);
        if (!file.isNull()) walk.Register(NodeFamily::kFileTexture, file);
    }
    walk.Register(NodeFamily::kTexture, texture);
}

}  // namespace YRTExport
