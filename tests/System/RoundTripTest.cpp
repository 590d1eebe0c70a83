#include <functional>

#include "System/SystemTest.h"

namespace {

using namespace YRT;
using testing::HasSubstr;
using testing::IsEmpty;

using RoundTrip = SystemTest;

TEST_F(RoundTrip, TheExampleScenesComeBackInBothFormsFromCyclesAndTakes) {
    for (const std::string scene : {"character", "effects"}) {
        RunExample(scene);
        for (const char* variant : {"text-cycle", "text-take", "binary-cycle", "binary-take"}) {
            const std::string stem = "out/" + scene + '-' + variant;
            EXPECT_TRUE(FileCameBack(stem + ".yrt", stem + "-again.yrt"));
        }
    }
    EXPECT_THAT(shown.warnings, IsEmpty());
    EXPECT_THAT(shown.errors, IsEmpty());

    // The scene is now the last import of the effects, from a take, in which the fountain sways.
    EXPECT_NEAR(MelFloat("currentTime 0; getAttr fountain.dx"), -0.5, 1e-4);
    EXPECT_NEAR(MelFloat("currentTime 12; getAttr fountain.dx"), 0.5, 1e-4);
}

TEST_F(RoundTrip, TheMainExampleShowsBothSidesAndFailsWhenTheyDiffer) {
    RunExample("roundtrip");
    EXPECT_THAT(shown.errors, IsEmpty());
    for (const char* file : {"out/roundtrip-text.yrt", "out/roundtrip-binary.yrt"})
        EXPECT_NO_THROW(Load(file)) << file;
    EXPECT_THAT(shown.printed, HasSubstr("Read back from out/roundtrip-binary.yrt:\n"
                                         "  the crate's place at frame 0: 5 0 0\n"));
    EXPECT_THAT(shown.printed, HasSubstr("  the colour of paint: 0.8 0.1 0.1\n"));
    EXPECT_THAT(shown.printed, HasSubstr("What came back is what was written."));

    // The scene makes five keys of its own; the import's keys are refused.
    host::FailCall("setKeyframe", 5);
    EXPECT_THAT(MelError("source \"examples/roundtrip.mel\""),
                HasSubstr("The round trip changed the crate's place at frame 12."));
}

TEST_F(RoundTrip, TheCharacterComesBackWithOtherOptionsAndUnits) {
    RunExample("character");
    const struct {
        const char *options, *units = "";
    } cases[] = {
        {"-yrt_version=3;"},
        {"-yrt_version=3;-ascii=0;"},
        {"-yrt_new_mesh=0;"},
        {"-compact=1;"},
        {"-remove_scale=0;"},
        {"-vtxuvs=0;-vtxnormals=0;-vtxcolours=0;"},
        {"", "currentUnit -time ntsc"},
        {"", "currentUnit -linear m -angle rad"},
        {"-yrt_new_anims=1;", "currentUnit -time pal -linear in -angle rad"},
    };
    for (const auto& [options, units] : cases) {
        SCOPED_TRACE(std::string(options) + units);
        const auto convert = [&, options = options, units = units](const char* source, const char* target) {
            NewScene();
            Mel(units);
            Import(source);
            Mel(units);
            Mel("playbackOptions -min 0 -max 24");
            Export(target, kCharacterOptions + options);
        };
        convert("out/character-text-cycle.yrt", "first.yrt");
        convert("first.yrt", "second.yrt");
        EXPECT_TRUE(FileCameBack("first.yrt", "second.yrt"));
    }
    EXPECT_THAT(shown.warnings, IsEmpty());
    EXPECT_THAT(shown.errors, IsEmpty());
}

/// The comparisons above prove something only if each kind of change fails them.
TEST_F(RoundTrip, TheComparerNoticesEachKindOfChange) {
    RunExample("character");
    const struct {
        const char *change, *reported;
        std::string kind = "cycle";
    } cases[] = {
        {"setAttr keyLightShape.coneAngle 55.1", "keyLightShape.cone_angle"},
        {"setAttr hook.tx -4.01", "hook.translate"},
        {"setAttr keyLight.ry 45.1", "keyLight.rotation"},
        {"parent -relative hook shot", "hook.parent"},
        {"delete belt beltSG", "belt.class"},
        {"sets -edit -forceElement beltSG body.f[3]", "body.instance"},
        {"disconnectAttr weave.outColor cloth.color", "cloth.diffuse_input"},
        {"setAttr skinCluster1.weightList[5].weights[1] 0.7", "weights of point 5"},
        {"sets -remove props hat", "props.items"},
        {"setAttr hips.mass 12.6", "hips.mass"},
        {"connectAttr -force hat.message chest.anchor", "chest.anchor"},
        {"setKeyframe -t 12 -v 36 spine.rx", "spine.rotation at frame 12"},
        {"setKeyframe -t 12 -v 0.9 breathing.weight[0]", "breathing.weight[0] at frame 12"},
        {"setKeyframe -t 24 -v 4.1 hips.tz", "hips.translate at frame 24", "take"},
        {"setKeyframe -t 12 -v 0.41 flame.intensity", "flame.intensity at frame 12", "take"},
    };
    for (const auto& [change, reported, kind] : cases) {
        const std::string first = "out/character-text-" + kind + ".yrt";
        NewScene();
        Import(first);
        Mel(change);
        Export("changed.yrt", kCharacterOptions + (kind == "take" ? "-yrt_new_anims=1;" : ""));
        EXPECT_THAT(FileCameBack(first, "changed.yrt").message(), HasSubstr(reported)) << change;
    }
    EXPECT_FALSE(CameBack(XModel(), XModel()));
}

TEST_F(RoundTrip, EveryRotationOrderKeepsItsPoseThroughAHalfTurnAndBeyond) {
    const std::string types[] = {"transform", "joint"};
    constexpr int kOrders = 6, kLastFrame = 24;
    const auto forEachNode =
        [&](const std::function<void(const std::string&, const std::string&, int)>& visit) {
            for (const std::string& type : types) {
                for (int order = 0; order < kOrders; ++order) {
                    for (const char* axis : {"X", "Y", "Z"})
                        visit(type + std::to_string(order) + axis, type, order);
                }
            }
        };
    const auto worldMatrices = [&] {
        std::map<std::string, std::vector<double>> matrices;
        forEachNode([&](const std::string& name, const std::string&, int) {
            for (int frame = 0; frame <= kLastFrame; ++frame) {
                const std::string query =
                    "getAttr -time " + std::to_string(frame) + ' ' + name + ".worldMatrix";
                matrices[query] = MelFloats(query);
            }
        });
        return matrices;
    };

    // Each node turns through 90, 180 and 270 degrees about one axis. Its other angles move too, so that no
    // frame lies on the arc between its neighbours and all are kept.
    LoadPlugins();
    NewScene();
    forEachNode([&](const std::string& name, const std::string& type, int order) {
        Mel("createNode " + type + " -n " + name + "; setAttr " + name + ".rotateOrder " +
            std::to_string(order));
        for (const char axis : {'X', 'Y', 'Z'}) {
            const std::string key = "setKeyframe -itt linear -ott linear " + name + ".rotate" + axis;
            Mel(axis == name.back() ? key + " -t 0 -v 0;" + key + " -t 24 -v 360"
                                    : key + " -t 0 -v 20;" + key + " -t 24 -v 200");
        }
    });
    const auto written = worldMatrices();
    Export("cycle.yrt");
    Export("take.yrt", "-yrt_new_anims=1;");

    for (const std::string kind : {"cycle", "take"}) {
        NewScene();
        Import(kind + ".yrt");
        for (const auto& [query, matrix] : worldMatrices())
            ASSERT_THAT(matrix, FloatsNear(written.at(query), 1e-4)) << kind << ": " << query;
        Export("again.yrt", kind == "take" ? "-yrt_new_anims=1;" : "");
        EXPECT_TRUE(FileCameBack(kind + ".yrt", "again.yrt"));
    }
}

}  // namespace
