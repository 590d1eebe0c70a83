// Which writer takes which kind of node, in the sections that hold several kinds.

#include <algorithm>

#include "exporter/ExporterCore.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/CustomNodes.h"
#include "exporter/Writers/Dynamics.h"
#include "exporter/Writers/Lattices.h"
#include "exporter/Writers/Lights.h"
#include "exporter/Writers/Mesh.h"
#include "exporter/Writers/Nurbs.h"
#include "exporter/Writers/ShapingDeformers.h"
#include "exporter/Writers/SimpleShapes.h"
#include "exporter/Writers/TextureData.h"
#include "exporter/Writers/Textures.h"
#include "exporter/Writers/WeightedDeformers.h"

namespace YRTExport {
namespace {

using NodeWriter = bool (*)(XFStream& stream, const MObject& node);

struct SectionRow {
    MFn::Type kind;  ///< the node's exact API type
    NodeWriter write;
    bool ExportOptions::*option = nullptr;  ///< which must be on
};
using SectionRows = std::initializer_list<SectionRow>;

bool WriteMeshInChosenLayout(XFStream& stream, const MObject& node) {
    return gExportOptions->WritesPolygonMeshes() ? WritePolygonMesh(stream, node) : WriteMesh(stream, node);
}

bool WriteLocator(XFStream& stream, const MObject& node) { return WriteEmptyChunk(stream, node, "LOCATOR"); }

const SectionRows kTextureWriters = {
    {MFn::kBump, WriteBumpMap},
    {MFn::kEnvCube, WriteCubeMap},
    {MFn::kEnvSphere, WriteSphereMap},
    {MFn::kLayeredTexture, WriteLayeredTexture},
};

const SectionRows kShapeWriters = {
    // Meshes
    {MFn::kMesh, WriteMeshInChosenLayout, &ExportOptions::mesh},

    // Cameras, curves, surfaces and particles
    {MFn::kCamera, WriteCamera, &ExportOptions::camera},
    {MFn::kNurbsCurve, WriteNurbsCurve, &ExportOptions::nurbscurve},
    {MFn::kNurbsSurface, WriteNurbsSurface, &ExportOptions::nurbssurface},
    {MFn::kParticle, WriteParticle, &ExportOptions::particles},

    // Locators
    {MFn::kLocator, WriteLocator, &ExportOptions::locator},

    // Lattices
    {MFn::kLattice, WriteLattice, &ExportOptions::lattice},
    {MFn::kBaseLattice, WriteBaseLattice, &ExportOptions::lattice},

    // Lights and render volumes
    {MFn::kLight, WriteLight, &ExportOptions::light},
    {MFn::kAmbientLight, WriteLight, &ExportOptions::light},
    {MFn::kAreaLight, WriteLight, &ExportOptions::light},
    {MFn::kDirectionalLight, WriteLight, &ExportOptions::light},
    {MFn::kPointLight, WriteLight, &ExportOptions::light},
    {MFn::kSpotLight, WriteLight, &ExportOptions::light},
    {MFn::kVolumeLight, WriteLight, &ExportOptions::light},
    {MFn::kBox, WriteVolumeBox, &ExportOptions::volumes},
    {MFn::kRenderBox, WriteVolumeBox, &ExportOptions::volumes},
    {MFn::kCone, WriteVolumeCone, &ExportOptions::volumes},
    {MFn::kRenderCone, WriteVolumeCone, &ExportOptions::volumes},
    {MFn::kSphere, WriteVolumeSphere, &ExportOptions::volumes},
    {MFn::kRenderSphere, WriteVolumeSphere, &ExportOptions::volumes},
};

const SectionRows kDeformerWriters = {
    // Skins, clusters and blend shapes
    {MFn::kSkinClusterFilter, WriteSkinCluster},
    {MFn::kJointCluster, WriteJointCluster},
    {MFn::kCluster, WriteCluster},
    {MFn::kBlendShape, WriteBlendShape},

    // Lattices, wraps, wires and the rest
    {MFn::kFfd, WriteFfd},
    {MFn::kWrapFilter, WriteWrapDeformer},
    {MFn::kJiggleDeformer, WriteJiggleDeformer},
    {MFn::kSculpt, WriteSculptDeformer},
    {MFn::kWire, WriteWireDeformer},
    {MFn::kDeformBend, WriteNonLinearDeformer},
    {MFn::kDeformTwist, WriteNonLinearDeformer},
    {MFn::kDeformSquash, WriteNonLinearDeformer},
    {MFn::kDeformFlare, WriteNonLinearDeformer},
    {MFn::kDeformSine, WriteNonLinearDeformer},
    {MFn::kDeformWave, WriteNonLinearDeformer},
};

bool WriteSection(XFStream& stream, const std::vector<MObject>& nodes, SectionRows rows,
                  NodeWriter writeOther) {
    for (const MObject& node : nodes) {
        const MFn::Type kind = node.apiType();
        const SectionRow* row =
            std::find_if(rows.begin(), rows.end(), [&](const SectionRow& r) { return r.kind == kind; });
        if (row == rows.end()) {
            YRT_TRY(writeOther(stream, node));
        } else if (!row->option || gExportOptions->*row->option) {
            YRT_TRY(row->write(stream, node));
        }
    }
    return true;
}

}  // namespace

bool ExporterCore::WriteTextures(XFStream& stream, TextureDataFile* textureData) {
    if (textureData) YRT_TRY(textureData->Write());
    if (!WriteFileTextures(stream)) {
        ShowError("Unable to write texture placements");
        return false;
    }
    return WriteSection(stream, nodeTable_.GetTextureNodes(), kTextureWriters, WriteCustomTexture);
}

bool ExporterCore::WriteShapes(XFStream& stream) {
    return WriteSection(stream, nodeTable_.GetShapes(), kShapeWriters, WriteCustomShape);
}

bool ExporterCore::WriteDeformers(XFStream& stream) {
    return WriteSection(stream, nodeTable_.GetDeformers(), kDeformerWriters, WriteCustomDeformer);
}

bool ExporterCore::WriteCustomNodes(XFStream& stream) {
    MStatus status;
    const std::vector<MObject> nodes = SceneNodes(MFn::kInvalid, &status);
    if (!status) {
        ShowError("Could not iterate through scene\n");
        return false;
    }
    for (const MObject& node : nodes) {
        if (const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, BaseKind::kNone))
            YRT_TRY(WriteEmptyChunk(stream, node, type->GetHeader()));
    }
    return true;
}

}  // namespace YRTExport
