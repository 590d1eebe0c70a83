#include <YRT/Core/Model.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>

#include <cmath>
#include <filesystem>

#include "bench/Exporter/SceneToExport.h"
#include "host/Nodes/Mesh/Primitives.h"
#include "host/Nodes/Sets/Sets.h"

namespace bench {
namespace {

/// A million vertices of hills, so that the numbers have all their digits.
std::string ExportTerrain(Stopwatch& watch, const char* options) {
    const SceneToExport scene;
    const host::Extent side{100, 999};
    host::PolyMesh mesh = host::MakePlane(side, side);
    for (int vertex = 0; vertex < mesh.NumVertices(); ++vertex) {
        const MFloatVector flat = mesh.Points()[vertex];
        mesh.SetPoint(vertex, {flat.x, std::sin(flat.x) * std::cos(flat.z), flat.z});
    }
    scene.AddMesh(std::move(mesh));
    return scene.Export(watch, options);
}

void SaveTerrain(Stopwatch& watch, const char* options) {
    YRT::XModel model;
    Require(model.Load(ExportTerrain(watch, options), true) == YRT::kSuccess, "the exported file loads");
    model.GetSaveFlags().Set(YRT::kSaveAscii);
    const std::string path = ScratchPath("saved.yrt");
    std::filesystem::remove(path);
    watch.Restart();
    const int result = model.Save(path);
    watch.Stop();
    Require(result == YRT::kSuccess, "the model is saved");
}

TimeRatio ExportAgainstSave(const char* name, const char* options) {
    return {name, [=](Stopwatch& watch) { ExportTerrain(watch, options); },
            [=](Stopwatch& watch) { SaveTerrain(watch, options); }, 3};
}

void ExportManyMeshes(Stopwatch& watch, int count) {
    const SceneToExport scene;
    for (int i = 0; i < count; ++i) scene.AddMesh(host::MakePlane({1, 1}, {1, 1}));
    scene.Export(watch, "");
}

void ExportInstancesOf(host::Node& shape, const SceneToExport& scene, Stopwatch& watch, int count) {
    for (int i = 1; i < count; ++i) {
        host::AddChild(host::CreateNode("transform"), shape, true);
        host::AddToSet(host::NodeNamed("initialShadingGroup"), {{&shape, static_cast<unsigned>(i)}});
    }
    scene.Export(watch, "");
}

void ExportManyInstances(Stopwatch& watch, int count) {
    const SceneToExport scene;
    ExportInstancesOf(scene.AddMesh(host::MakePlane({1, 1}, {1, 1})), scene, watch, count);
}

void ExportManySurfaceInstances(Stopwatch& watch, int count) {
    const SceneToExport scene;
    MGlobal::executeCommand(
        "surface -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 0 1 0 -p 1 0 0 -p 1 1 0");
    ExportInstancesOf(host::NodeNamed("surfaceShape1"), scene, watch, count);
}

const TimeRatio kExportMesh =
    ExportAgainstSave("export: mesh of 1,000,000 vertices / text save", "-tangents=0;");
const TimeRatio kExportTangents =
    ExportAgainstSave("export: the same with tangents / text save", "-tangents=1;");
const GrowthRatio kExportMeshes("export: transforms with meshes, 100,000 / 10,000", ExportManyMeshes, 100'000,
                                13);
const GrowthRatio kExportInstances("export: instances of one mesh, 20,000 / 2,000", ExportManyInstances,
                                   20'000, 13);
const GrowthRatio kExportSurfaceInstances("export: instances of one surface, 20,000 / 2,000",
                                          ExportManySurfaceInstances, 20'000, 13);

}  // namespace
}  // namespace bench
