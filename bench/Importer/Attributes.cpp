#include <string>

#include "bench/Importer/TimeImport.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"

namespace bench {
namespace {

using namespace YRT;

/// One node with `count` floats, and an array whose first element drives them all; both ends record that.
void ImportManyAttributes(Stopwatch& watch, int count) {
    const auto build = [&](XModel& model) {
        XBone& node = *model.CreateNode<XBone>();
        XExtraAttribute& gains = node.AddExtraAttribute("gains", XExtraAttribute::kFloatArray);
        gains.As<XFloatArray>()->resize(count);
        for (int i = 0; i < count; ++i) {
            const std::string name = "gain" + std::to_string(i);
            node.AddExtraAttribute(name, XExtraAttribute::kFloat).SetInput(node.GetID(), 0, "gains[0]");
            gains.AddOutput(node.GetID(), true, 0, name);
        }
    };
    TimeImport(watch, build, [&] {
        Require(std::ssize(host::Destinations(host::PlugNamed("node1.gains[0]"))) == count,
                "every attribute is connected");
    });
}

const GrowthRatio kImportManyAttributes("import: connected attributes of one node, 100,000 / 10,000",
                                        ImportManyAttributes, 100'000, 13);

}  // namespace
}  // namespace bench
