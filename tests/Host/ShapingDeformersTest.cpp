#include "Support/HostTest.h"

namespace {

using ShapingDeformerCommands = HostTest;

TEST_F(ShapingDeformerCommands, ARefusalLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"nonLinear -type bend", "Expected geometry"},
        {"sculpt", "Expected geometry"},
        {"nonLinear -type melt body", "melt"},
        {"nonLinear -type wave -curvature 1 body", "has no curvature"},
        {"sculpt -mode push body", "push"},
        {"lattice -dv 2 1 2 body", "at least 2 divisions"},
        {"wire -w body body", "Expected a curve"},
        {"wire -w rope -dds 1 5 body", "1"},
    };
    Mel("polyCube -n body; curve -n rope -d 1 -p 0 0 0 -p 1 0 0; select -clear;");
    const std::vector<std::string> nodes = MelStrings("ls");
    for (const auto& [script, error] : cases) {
        EXPECT_THAT(MelError(script), testing::HasSubstr(error)) << script;
        EXPECT_EQ(MelStrings("ls"), nodes) << script;
    }
}

}  // namespace
