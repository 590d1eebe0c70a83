// A chain of transforms, each the child of the one before, whose paths grow with its depth: the sum of their
// lengths grows with the square of the depth, and an export must hold no more than a few copies of them.

#include "bench/Exporter/SceneToExport.h"

namespace bench {
namespace {

constexpr int kDepth = 5'000;

std::string LinkName(int index) { return "link" + std::to_string(index); }

double PeakOfChainExport() {
    const SceneToExport scene;
    const std::string script = "string $parent = `createNode transform -n " + LinkName(0) +
                               "`; for ($i = 1; $i < " + std::to_string(kDepth) +
                               "; ++$i) $parent = `createNode transform -p $parent -n (\"link\" + $i)`;";
    Require(MGlobal::executeCommand(script.c_str()), "the chain is built");
    Stopwatch unused;
    return PeakMemoryOf([&] { scene.Export(unused, ""); });
}

/// Each transform is known by its full path, such as "|link0|link1".
double SumOfPathLengths() {
    double sum = 0;
    double length = 0;
    for (int i = 0; i < kDepth; ++i) {
        length += 1 + static_cast<double>(LinkName(i).size());
        sum += length;
    }
    return sum;
}

const FigureRatio kChainPeak("export: peak memory of a chain 5,000 deep / sum of its paths' lengths",
                             PeakOfChainExport, SumOfPathLengths, 1.5);

}  // namespace
}  // namespace bench
