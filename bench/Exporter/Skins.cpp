#include <YRT/Core/Model.h>
#include <YRT/Deformers/SkinCluster.h>

#include "bench/Exporter/SceneToExport.h"
#include "host/Nodes/Deformers/Skin.h"
#include "host/Nodes/Mesh/Primitives.h"

namespace bench {
namespace {

/// Strips of points, each with a skin of its own over the same joints.
void ExportSkinnedStrips(Stopwatch& watch, int numMeshes, int numPoints, int numJoints) {
    constexpr int kInfluencesPerPoint = 4;
    const SceneToExport scene;
    std::vector<host::DagPath> joints;
    for (int i = 0; i < numJoints; ++i) joints.push_back({&host::CreateNode("joint")});
    for (int i = 0; i < numMeshes; ++i) {
        host::Node& shape = scene.AddMesh(host::MakePlane({100, numPoints / 2 - 1}, {1, 1}));
        host::CreateSkin({}, joints, {{{&shape}}}, kInfluencesPerPoint);
    }

    YRT::XModel model;
    Require(model.Load(scene.Export(watch, "-tangents=0;"), true) == YRT::kSuccess,
            "the exported file loads");
    const auto* last =
        YRT::NodeCast<YRT::XSkinCluster>(model.FindNode("skinCluster" + std::to_string(numMeshes)));
    Require(last && std::ssize(last->GetPointWeights()) == numPoints, "the last skin is whole");
}

void ExportLargeSkin(Stopwatch& watch, int numPoints) { ExportSkinnedStrips(watch, 1, numPoints, 50); }
void ExportManySkins(Stopwatch& watch, int numMeshes) { ExportSkinnedStrips(watch, numMeshes, 4, 4); }

const GrowthRatio kExportLargeSkin("export: a skin of 50 joints, 200,000 / 20,000 points", ExportLargeSkin,
                                   200'000, 13);
const GrowthRatio kExportManySkins("export: meshes with their own skin, 10,000 / 1,000", ExportManySkins,
                                   10'000, 13);

}  // namespace
}  // namespace bench
