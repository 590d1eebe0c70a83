// The chunk that each Maya type is written as, for the base types of inherited declarations.

#include <YRT/Core/NodeTypes.h>

#include <algorithm>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/ExportOptions.h"

namespace YRTExport {
namespace {

struct TypeChunkName {
    std::string_view nodeType, apiType, chunk;
};

constexpr TypeChunkName kTypeChunkNames[] = {
    {"fileTexture", "kFileTexture", "TEXTURE"},
    {"blinn", "kBlinn", "BLINN"},
    {"lambert", "kLambert", "LAMBERT"},
    {"phong", "kPhong", "PHONG"},
    {"displayLayer", "kDisplayLayer", "DISPLAY_LAYER"},
    {"renderLayer", "kRenderLayer", "RENDER_LAYER"},
    {"particleShape", "kParticleShape", "PARTICLE"},
    {"camera", "kCamera", "CAMERA"},
    {"renderBox", "kRenderBox", "VOLUME_BOX"},
    {"renderCone", "kRenderCone", "VOLUME_CONE"},
    {"renderSphere", "kRenderSphere", "VOLUME_SPHERE"},
    {"baseLattice", "kBaseLattice", "BASE_LATTICE"},
    {"lattice", "kLattice", "LATTICE"},
    {"locator", "kLocator", "LOCATOR"},
    {"mesh", "kMesh", "MESH"},
    {"nurbsCurve", "kNurbsCurve", "NURBS_CURVE"},
    {"nurbsSurface", "kNurbsSurface", "NURBS_SURFACE"},
    {"pointLight", "kPointLight", "POINT_LIGHT"},
    {"ambientLight", "kAmbientLight", "AMBIENT_LIGHT"},
    {"directionalLight", "kDirectionalLight", "DIRECTIONAL_LIGHT"},
    {"spotLight", "kSpotLight", "SPOT_LIGHT"},
    {"air", "kAir", "AIR_FIELD"},
    {"drag", "kDrag", "DRAG_FIELD"},
    {"gravity", "kGravity", "GRAVITY_FIELD"},
    {"newton", "kNewton", "NEWTON_FIELD"},
    {"radial", "kRadial", "RADIAL_FIELD"},
    {"turbulence", "kTurbulence", "TURBULENCE_FIELD"},
    {"uniform", "kUniform", "UNIFORM_FIELD"},
    {"volumeAxis", "kVolumeAxis", "VOLUME_AXIS_FIELD"},
    {"vortex", "kVortex", "VORTEX_FIELD"},
    {"emitter", "kEmitter", "EMITTER"},
    {"bump2d", "kBump", "BUMP_MAP"},
    {"envCube", "kEnvCube", "CUBE_MAP"},
    {"envSphere", "kEnvSphere", "SPHERE_MAP"},
    {"joint", "kJoint", "JOINT"},
    {"transform", "kTransform", "BONE"},
    {"blendShape", "kBlendShape", "BLEND_SHAPE"},
    {"ffd", "kFfd", "FFD"},
    {"skinCluster", "kSkinCluster", "SKIN"},
    {"jointCluster", "kJointCluster", "JOINT_CLUSTER"},
};

#define YRT_CHUNK_NAME(Class, typeName, chunkName) chunkName,
constexpr std::string_view kLibraryChunkNames[] = {YRT_NODE_CLASSES(YRT_CHUNK_NAME)};
#undef YRT_CHUNK_NAME

}  // namespace

std::string_view GetMayaTypeChunkName(std::string_view type) {
    for (const TypeChunkName& row : kTypeChunkNames) {
        if (type != row.nodeType && type != row.apiType) continue;
        return row.chunk == "MESH" && gExportOptions->WritesPolygonMeshes() ? "POLYGON_MESH" : row.chunk;
    }
    return "NONE";
}

// The library's registry exists only during a binary re-save, so it cannot be asked.
bool IsLibraryChunkName(std::string_view name) {
    return !name.empty() && std::find(std::begin(kLibraryChunkNames), std::end(kLibraryChunkNames), name) !=
                                std::end(kLibraryChunkNames);
}

}  // namespace YRTExport
