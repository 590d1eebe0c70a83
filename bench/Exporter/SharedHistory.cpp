// Shapes that have one node upstream in common, through which each can reach the history of all the others.

#include "bench/Exporter/SceneToExport.h"

namespace bench {
namespace {

/// Runs `each` for $i from 0 to `count` - 1, then `finally`, and times the export.
GrowthRatio::SizedBody ExportOfScript(std::string each, std::string finally) {
    return [=](Stopwatch& watch, int count) {
        const SceneToExport scene;
        const std::string script =
            "for ($i = 0; $i < " + std::to_string(count) + "; ++$i) " + each + ';' + finally;
        Require(MGlobal::executeCommand(script.c_str()), "the scene is built");
        scene.Export(watch, "");
    };
}

constexpr char kSquare[] = "polyPlane -sx 1 -sy 1 -ch 0";

const GrowthRatio kExportSharedCluster("export: meshes under one cluster, 5,000 / 500",
                                       ExportOfScript(kSquare, "cluster `ls -type mesh`"), 5'000, 13);
const GrowthRatio kExportSharedField(
    "export: particle shapes in one field, 5,000 / 500",
    ExportOfScript("particle", "createNode dragField -n drag; connectDynamic -f drag `ls -type particle`"),
    5'000, 13);

}  // namespace
}  // namespace bench
