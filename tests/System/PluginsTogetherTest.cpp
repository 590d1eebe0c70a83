#include "System/SystemTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The character example has run, which leaves the exporter and the importer loaded.
class PluginsTogether : public SystemTest {
protected:
    PluginsTogether() { RunExample("character"); }

    /// The exporter sets its copy of the library up for a binary export, and takes it down again.
    void ExpectBinaryRoundTrips() {
        std::string source = kCharacter;
        for (const char* target : {"second.yrt", "third.yrt"}) {
            NewScene();
            Import(source);
            Export(target, kCharacterOptions + "-ascii=0;");
            EXPECT_TRUE(FileCameBack(kCharacter, target));
            source = target;
        }
        EXPECT_THAT(shown.errors, IsEmpty());
    }

    static constexpr const char* kCharacter = "out/character-binary-cycle.yrt";
};

TEST_F(PluginsTogether, EitherCanBeUnloadedAndLoadedAgain) {
    for (const char* script :
         {"unloadPlugin sceneout; loadPlugin sceneout", "unloadPlugin scenein; loadPlugin scenein",
          "unloadPlugin scenein sceneout; loadPlugin scenein sceneout"}) {
        SCOPED_TRACE(script);
        Mel(script);
        ExpectBinaryRoundTrips();
    }
}

TEST_F(PluginsTogether, TheLegacyImporterRebuildsTheSame) {
    Mel("unloadPlugin scenein; loadPlugin sceneinlegacy");
    ExpectBinaryRoundTrips();
}

TEST_F(PluginsTogether, ASecondImportBuildsASecondCharacterAndLeavesTheFirstAlone) {
    NewScene();
    Import(kCharacter);
    Import(kCharacter);
    Export("twice.yrt", kCharacterOptions);

    EXPECT_THAT(shown.errors, IsEmpty());
    EXPECT_THAT(shown.warnings, IsEmpty());
    for (const std::string copy : {"", "1"}) {
        SCOPED_TRACE("copy " + copy);
        const std::string hips = "hips" + copy, chest = hips + "|spine|chest";
        EXPECT_NEAR(MelFloat("getAttr -time 24 " + hips + ".tz"), 4, 1e-4);
        EXPECT_NEAR(MelFloat("getAttr -time 12 " + Quoted(hips + "|spine.rx")), 35, 1e-2);
        EXPECT_THAT(MelStrings("listConnections " + Quoted(chest + ".anchor")), ElementsAre("hook" + copy));
        EXPECT_THAT(MelStrings(std::string("skinCluster -q -inf skinCluster") + (copy.empty() ? "1" : "2")),
                    testing::IsSupersetOf({hips, hips + "|spine", chest, chest + "|head"}));
        EXPECT_THAT(MelStrings("sets -q props" + copy),
                    testing::UnorderedElementsAre("lantern" + copy, "hat" + copy));
    }
    // Names repeat now, and the file must still tell the two apart.
    YRT::XNodeList joints;
    Load("twice.yrt")->List(joints, YRT::XFn::kJoint);
    EXPECT_EQ(joints.size(), 12u);
}

}  // namespace
