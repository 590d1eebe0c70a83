#include <numbers>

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

TEST_F(ShapingDeformerCommands, AnswerTheQueriesOfTheirSettings) {
    Mel("polyCube -n body; curve -n rope -d 1 -p 0 0 0 -p 1 0 0; currentUnit -linear mm;"
        "lattice -n cage -dv 3 4 5 body; wire -n tie -w rope -dds 0 2 -ce 0.5 body; cluster -n grip body;"
        "sculpt -n push -mode flip -mxd 3 body; nonLinear -n arc -type bend -curvature 0.25 body");
    const struct {
        const char* query;
        std::vector<std::string> answer;
    } cases[] = {
        {"lattice -q -dv cage", {"3", "4", "5"}},
        {"lattice -q -g cage", {"bodyShape"}},
        {"wire -q -w tie", {"rope"}},
        {"wire -q -dds tie", {"2"}},
        {"wire -q -ce tie", {"0.5"}},
        {"cluster -q -g grip", {"bodyShape"}},
        {"deformer -q -g grip", {"bodyShape"}},
        {"sculpt -q -mode push", {"flip"}},
        {"sculpt -q -mxd push", {"3"}},
        {"nonLinear -q -curvature arc", {"0.25"}},
    };
    for (const auto& [query, answer] : cases) EXPECT_EQ(MelStrings(query), answer) << query;
    EXPECT_THAT(MelError("lattice -q -oc cage"),
                testing::HasSubstr("Flag -objectCentered cannot be queried"));
    EXPECT_THAT(MelError("nonLinear -q -amplitude arc"), testing::HasSubstr("arc has no amplitude"));
}

// As the scenes that Maya saves right after these commands show them.
TEST_F(ShapingDeformerCommands, LeaveWhatMayasCommandsLeave) {
    Mel("polyCube -n body; sculpt -n push body; deformer -type jiggle -n shake body;"
        "nonLinear -n arc -type bend -curvature 90 body");
    const struct {
        const char* plug;
        double value;
    } cases[] = {
        {"push.md", 0.1},  // the command's default; the node's own is 1
        {"push.dd", 1},   {"push.mo", 2},   {"push.im", 1},
        {"push.dt", 1},   {"shake.ebl", 2}, {"arc.curvature", 90},  // in degrees, the user's unit
    };
    for (const auto& [plug, value] : cases)
        EXPECT_NEAR(MelFloat(std::string("getAttr ") + plug), value, 1e-6) << plug;
    EXPECT_NEAR(GetPlug("arcHandleShape.curvature").asDouble(), std::numbers::pi / 2, 1e-6);
    EXPECT_THAT(MelStrings("listConnections -s 1 -d 0 -p 1 shake.currentTime"),
                testing::ElementsAre("time1.outTime"));
}

}  // namespace
