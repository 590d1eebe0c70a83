// The chunks of particle shapes and of the emitters that feed them.

#include <YRT/Dynamics/Field.h>
#include <maya/MFnDagNode.h>

#include "exporter/Kinds.h"
#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/DeformerQueue.h"
#include "exporter/Writers/Dynamics.h"
#include "exporter/Writers/Materials.h"
#include "exporter/Writers/Transforms.h"

namespace YRTExport {
namespace {

// The words are in the order of Maya's numbers.
constexpr const char* kEmitterTypeWords[] = {"DIRECTIONAL", "OMNI", "GEOMETRY", "GEOMETRY", "VOLUME"};
constexpr const char* kEmitterVolumeWords[] = {"CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS"};
constexpr const char* kLifespanWords[] = {"LIVE_FOREVER", "CONSTANT", "RANDOM"};
constexpr const char* kRenderTypeWords[] = {"MULTI_POINT", "MULTI_STREAK", "NUMERIC", "POINT",
                                            "SPHERE",      "SPRITES",      "STREAK"};
constexpr int kBlobbyRenderType = 7, kCloudRenderType = 8;

// Unlike a field's, an emitter's distances are not scaled.
constexpr AttrLine kEmissionLines[] = {
    {"rate", "rat", LineKind::kFloat, ScaleBy::kNothing, {100}},
    {"max_distance", "max"},
    {"min_distance", "min"},
    {"direction", "d", LineKind::kFloat3, ScaleBy::kNothing, {0, 1, 0}},
    {"spread", "spr"},
    {"particle_colour", "pc", LineKind::kFloat3, ScaleBy::kNothing, {0.3f, 0.3f, 0.6f}},
};
constexpr AttrLine kEmitterVolumeLines[] = {
    {"volume_offset", "volumeOffset", LineKind::kFloat3},
    {"volume_sweep", "volumeSweep", LineKind::kFloat, ScaleBy::kNothing, {YRT::XField::kFullSweep}},
    {"inner_radius", "sectionRadius", LineKind::kFloat, ScaleBy::kNothing, {0.5f}},
    {"speed", "speed", LineKind::kFloat, ScaleBy::kNothing, {1}},
    {"speed_random", "speedRandom"},
};
// Maya's emitters have no such settings.
constexpr const char* kFixedEmitterLines[] = {
    "size 1",
    "size_random 0",
    "mass 1",
    "mass_random 0",
    "alpha 1",
    "alpha_random 0",
    "hue_offset 0",
    "saturation_offset 0",
    "luminance_offset 0",
};

constexpr AttrLine kDepthSortLines[] = {{"depth_sort", "depthSort", LineKind::kInt}};
constexpr AttrLine kLifespanLines[] = {
    {"lifespan", "lifespan", LineKind::kFloat, ScaleBy::kNothing, {1}},
    {"lifespan_random", "lifespanRandom"},
};

/// A chunk has room for one of each, so of several the last counts.
struct EmitterLinks {
    MObject particles;
    int objectId = 0, transformId = 0;
};

bool CanBeEmittedFrom(const MObject& node) {
    return node.hasFn(MFn::kMesh) || node.hasFn(MFn::kNurbsCurve) || node.hasFn(MFn::kLattice) ||
           node.hasFn(MFn::kNurbsSurface);
}

bool FindEmitterGeometry(const MObject& connector, EmitterLinks& links) {
    MStatus status;
    const MPlug input = FindPlug(connector, "localGeometry", &status);
    YRT_TRY(status);
    const SceneNodeTable& table = *GetSceneNodeTable();
    for (MObject& source : ConnectedNodes(input, kSources)) {
        if (!CanBeEmittedFrom(source)) continue;
        links.objectId = table.GetId(source);
        if (links.objectId != 0) links.transformId = table.GetId(MFnDagNode(source).parent(0));
    }
    return true;
}

bool FindEmitterLinks(const MObject& emitter, EmitterLinks& links) {
    MStatus status;
    const std::vector<MPlug> plugs = PlugsInUse(emitter, &status);
    YRT_TRY(status);
    for (const MPlug& plug : plugs) {
        for (const MObject& node : ConnectedNodes(plug, kBothWays)) {
            if (node.apiType() == MFn::kParticle) links.particles = node;
            if (node.apiType() == Kinds::kGeoConnector901) YRT_TRY(FindEmitterGeometry(node, links));
        }
    }
    if (links.particles.isNull()) ShowError("Emitter not connected to a particle shape");
    return !links.particles.isNull();
}

bool WriteEmitterSource(XFStream& stream, const MObject& emitter, const EmitterLinks& links) {
    int type = 0, volume = 0;
    YRT_TRY(GetValue(emitter, "emitterType", type));
    YRT_TRY(GetValue(emitter, "volumeShape", volume));
    stream.WriteLine("emitter_type ", WordOfNumber(kEmitterTypeWords, type, "DIRECTIONAL"));
    stream.WriteInt("emitter_object", links.objectId);
    stream.WriteInt("emitter_transform", links.transformId);
    stream.WriteLine("volume_shape ", WordOfNumber(kEmitterVolumeWords, volume, "CUBE"));
    YRT_TRY(WriteAttrLines(stream, emitter, kEmitterVolumeLines));
    for (const char* line : kFixedEmitterLines) stream.WriteLine(line);
    return true;
}

/// Once for each connection.
void WriteFieldIds(XFStream& stream, const MObject& particles) {
    std::vector<int> ids;
    for (const MObject& source : ConnectedNodes(particles, kSources)) {
        if (source.hasFn(MFn::kField)) ids.push_back(GetSceneNodeTable()->GetId(source));
    }
    stream.WriteLine("fields ", ids.size());
    for (const int id : ids) stream.WriteIntItem(id);
}

/// Null when there is none.
MObject FindFirstShadingGroup(const MObject& particles) {
    for (const MPlug& instance : Elements(FindPlug(particles, "instObjGroups"))) {
        for (const MObject& set : ConnectedNodes(instance, kDestinations)) {
            if (set.apiType() == MFn::kShadingEngine) return set;
        }
    }
    return {};
}

int GetParticleMaterialId(const MObject& particles, bool isVolume) {
    const MObject group = FindFirstShadingGroup(particles);
    MObject shader = isVolume ? FirstConnectedNode(FindPlug(group, "volumeShader"), kSources) : MObject();
    if (shader.isNull()) shader = FirstConnectedNode(FindPlug(group, "surfaceShader"), kSources);
    return GetMaterialId(shader);
}

bool WriteParticleSettings(XFStream& stream, const MObject& particles) {
    const int lifespanMode = ReadValue<int>(particles, "lifespanMode").value_or(0);
    const int renderType = ReadValue<int>(particles, "particleRenderType").value_or(0);
    const bool isVolume = renderType == kBlobbyRenderType || renderType == kCloudRenderType;

    YRT_TRY(WriteAttrLines(stream, particles, kDepthSortLines));
    stream.WriteLine("lifespan_type ", WordOfNumber(kLifespanWords, lifespanMode, "LIVE_FOREVER"));
    YRT_TRY(WriteAttrLines(stream, particles, kLifespanLines));
    stream.WriteLine("particle_type ", WordOfNumber(kRenderTypeWords, renderType, "POINT_SPRITES"));
    return stream.WriteInt("material", GetParticleMaterialId(particles, isVolume));
}

}  // namespace

bool WriteEmitter(XFStream& stream, const MObject& emitter) {
    EmitterLinks links;
    YRT_TRY(FindEmitterLinks(emitter, links));
    YRT_TRY(WriteNodeHeader(stream, emitter, "EMITTER"));
    YRT_TRY(WriteTransformBody(stream, emitter));
    stream.WriteInt("shape", GetSceneNodeTable()->GetId(links.particles));
    YRT_TRY(WriteAttrLines(stream, emitter, kEmissionLines));
    if (gExportOptions->version >= 4) YRT_TRY(WriteEmitterSource(stream, emitter, links));
    return WriteNodeFooter(stream, emitter);
}

bool WriteParticle(XFStream& stream, const MObject& particles) {
    const bool isGeometry = gExportOptions->version >= 4;
    YRT_TRY(WriteNodeHeader(stream, particles, "PARTICLE"));
    if (isGeometry) {
        stream.WriteInt("points", 0);
        YRT_TRY(WriteDeformerQueue(stream, particles));
        stream.WriteInt("intermediate_object", 0);
    }
    WriteFieldIds(stream, particles);
    if (isGeometry) YRT_TRY(WriteParticleSettings(stream, particles));
    return WriteNodeFooter(stream, particles);
}

}  // namespace YRTExport
