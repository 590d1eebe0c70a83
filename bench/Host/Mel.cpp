#include <maya/MGlobal.h>

#include "bench/Ratio.h"

namespace bench {
namespace {

/// As the importer writes keys: one command for each.
void SetKeysByCommand(Stopwatch& watch, int count) {
    Require(MGlobal::executeCommand("file -force -new; createNode transform -name keyed"),
            "the node is made");
    watch.Restart();
    for (int frame = 0; frame < count; ++frame) {
        MGlobal::executeCommand(MString("setKeyframe -itt \"spline\" -ott \"spline\" -v 0.5 -at \"tx\" -t ") +
                                frame + " keyed");
    }
    watch.Stop();
    int keys = 0;
    MGlobal::executeCommand("keyframe -query -keyframeCount keyed", keys);
    Require(keys == count, "every command sets a key");
    MGlobal::executeCommand("file -force -new");
}

const GrowthRatio kKeyCommands("host: setKeyframe, 1,000,000 / 100,000", SetKeysByCommand, 1'000'000, 13);

}  // namespace
}  // namespace bench
