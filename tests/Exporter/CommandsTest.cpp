#include <maya/MAnimControl.h>
#include <sys/stat.h>
#include <utf/Paths.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Support/ExportTest.h"
#include "Support/FileSizeLimit.h"
#include "Support/NamedPipe.h"
#include "Support/Pattern.h"
#include "Support/PosixFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class CommandsTest : public ExportTest {
protected:
    CommandsTest() { Mel("createNode transform -n a; createNode transform -n b;"); }
};

TEST_F(CommandsTest, RegistersAndUnloads) {
    EXPECT_THAT(shown.infos, ElementsAre(StartsWith("YRT Maya Exporter")));
    EXPECT_EQ(MelString("pluginInfo -q -vendor sceneout"), "Quorvane");
    EXPECT_EQ(MelString("pluginInfo -q -version sceneout"), "4.1.2.0");
    EXPECT_EQ(MelString("pluginInfo -q -apiVersion sceneout"), "200900");

    Mel("autoKeyframe -state 1");
    Init();
    Mel("unloadPlugin sceneout");
    EXPECT_EQ(MelInt("autoKeyframe -q -state"), 1);
    Mel("loadPlugin sceneout; yrtInit;");
}

TEST_F(CommandsTest, AFailedRegistrationFailsTheLoad) {
    Mel("unloadPlugin sceneout");
    host::FailCall("MFnPlugin::registerCommand", 3, 1);
    EXPECT_NE(MelError("loadPlugin sceneout"), "");
    EXPECT_FALSE(TryExport());
}

TEST_F(CommandsTest, RefuseTheWrongState) {
    for (const char* script :
         {"yrtTerminate", "yrtExport", "yrtAttribute", "yrtAnimation; yrtInit; yrtAttribute; yrtInit"})
        EXPECT_NE(MelError(script), "") << script;
    EXPECT_THAT(
        shown.errors,
        ElementsAre(
            "yrtTerminate - yrt has not been initialised.",
            "yrtExport - exporter core has not been initialised. You need to call yrtInit first",
            "yrtAttribute - exporter core has not been initialised. You need to call yrtInit first",
            "yrtInit - yrt has already been initialised. You may have been missing a call to yrtTerminate"));
}

TEST_F(CommandsTest, TheFileBeginsWithItsHeaderAndInfo) {
    const std::string text = ExportAndLoad("-yrt_version=3;");
    EXPECT_THAT(text, StartsWith("|YRT_003A#MAYA#0004.1.2|\nINFO info\n"));
    EXPECT_THAT(
        Chunk(text, "INFO info"),
        MatchesPattern("INFO info\n\\{\n\tuser \".+\"\n\thost \".+\"\n\ttexture_file \"none\"\n"
                       "\tformat_version YRT_003A\n\tsend_bug_reports_to [^ ]+\n\tapplication \"maya.+\"\n"
                       "\toriginal_file \".*untitled\"\n\tdate [1-9][0-9]?/[1-9][0-9]?/[0-9]{4}\n"
                       "\ttime [0-9]{1,2}\\.[0-9]{2}:[0-9]{2}\n\\}\n"));
    EXPECT_THAT(text, testing::EndsWith("}\n\n"));
}

TEST_F(CommandsTest, TheInfoDateIsDayMonthYear) {
    const YRT::XDateTime before = YRT::Platform::LocalTime();
    ExportAndLoad();
    const YRT::XDateTime after = YRT::Platform::LocalTime();
    ASSERT_NE(model.GetInfo(), nullptr);
    const YRT::XDateTime& written = model.GetInfo()->GetDateTime();
    const auto date = [](const YRT::XDateTime& time) { return std::tuple{time.day, time.month, time.year}; };
    EXPECT_THAT((std::vector{date(before), date(after)}), testing::Contains(date(written)));
}

TEST_F(CommandsTest, AsciiOffGivesTheBinaryForm) {
    EXPECT_THAT(ExportAndLoad("-ascii=0;-yrt_version=3;"), StartsWith("|YRT_004B"));
    EXPECT_TRUE(model.FindNode("a"));
    EXPECT_THAT(shown.warnings, ElementsAre());
}

TEST_F(CommandsTest, ExportSelectionWritesTheSelectedNodes) {
    Mel("select b");
    ASSERT_TRUE(TryExportSelection("-yrt_new_anims=1;"));
    LoadScene();
    EXPECT_EQ(IdOf("b"), "1");
    EXPECT_TRUE(model.FindNode("untitled"));
    EXPECT_FALSE(model.FindNode("a"));
}

TEST_F(CommandsTest, WhatYrtInitBeganSurvivesOtherExports) {
    SetOptionsFile("ExtendedNode{_type = 'transform', visibility = 'bool'}");
    Init("-yrt_version=3;");
    Mel("yrtExport b; yrtAnimation -takeName walk; mexOptionHack \"\";");

    SetOptionsFile("[mel]print(size($g_NIDS));");
    EXPECT_THAT(Export(), Not(testing::AnyOf(HasSubstr("EXTRA_ATTRIBUTES"), HasSubstr("walk"))));
    EXPECT_EQ(shown.printed, "0");
    EXPECT_THAT(MelStrings("$g_NNs"), ElementsAre("|b"));
    EXPECT_EQ(MelInt("getDataID \"|b\""), 1);

    ASSERT_TRUE(Save());
    LoadScene();
    EXPECT_EQ(model.GetFileVersion(), 3);
    EXPECT_TRUE(Get("b").GetExtraAttribute("visibility"));
    EXPECT_FALSE(model.FindNode("a"));
    EXPECT_EQ(model.GetNumAnimCycles(), 2u);

    Mel("yrtTerminate");
    EXPECT_EQ(MelInt("size($g_NIDS)"), 0);
}

TEST_F(CommandsTest, MelOfTheOptionsFileCannotEndTheExportThatRunsIt) {
    Init();
    SetOptionsFile("[mel]yrtTerminate;");
    ExportAndLoad();
    EXPECT_THAT(shown.errors, testing::Contains(HasSubstr("while an export is running")));
    EXPECT_TRUE(Save());
}

TEST_F(CommandsTest, TheSceneIsGivenBackAlsoAfterAFailure) {
    // The mesh's extra attribute shows the envelope as it is while shapes are written.
    Mel("polyCube -n cube; createNode skinCluster -n probe; setAttr probe.envelope 0.5;"
        "addAttr -ln seen -at \"float\" cubeShape; connectAttr probe.envelope cubeShape.seen; currentTime "
        "7;");
    SetOptionsFile("[mel]print(`autoKeyframe -q -state`);[/mel]ExtendedNode{_type = 'mesh', seen = 'float'}");
    const auto expectGivenBack = [&](int autoKey) {
        EXPECT_EQ(MelFloat("getAttr probe.envelope"), 0.5);
        EXPECT_EQ(MAnimControl::currentTime().value(), 7);
        EXPECT_EQ(MelInt("autoKeyframe -q -state"), autoKey);
    };
    EXPECT_THAT(Export(), HasSubstr("\t\tseen float 0\n"));
    expectGivenBack(0);
    EXPECT_THAT(Export("-fbxskinfix=1;"), HasSubstr("\t\tseen float 0.5\n"));

    Mel("autoKeyframe -state 1");
    Init();
    EXPECT_TRUE(Save());
    Mel("yrtTerminate");
    expectGivenBack(1);

    host::FailCall("MItGeometry::allPositions");
    EXPECT_FALSE(TryExport());
    expectGivenBack(1);
    EXPECT_EQ(shown.printed, "0000");
    EXPECT_THAT(SceneText(), HasSubstr("INFO info"));
}

TEST_F(CommandsTest, AVersionThatTheLibraryCannotReadIsRefusedBeforeTheFileIsOpened) {
    folder.Write("scene.yrt", "earlier");
    const auto names = folder.Names();
    for (const std::string version : {"5", "9", "10", "99999999999"}) {
        shown.errors.clear();
        EXPECT_FALSE(TryExport("-yrt_version=" + version + ';')) << version;
        EXPECT_THAT(shown.errors, ElementsAre(HasSubstr(" cannot be written: -yrt_version must be one of the "
                                                        "versions that this library reads, 0 to 4")))
            << version;
    }
    EXPECT_EQ(shown.errors[0].substr(0, 26), "Format version 2147483647 ");
    EXPECT_EQ(SceneText(), "earlier");
    EXPECT_EQ(folder.Names(), names);
    EXPECT_TRUE(TryExport("-yrt_version=4;"));
}

TEST_F(CommandsTest, ATimeUnitWithoutFramesRefusesOnlyTakesAndTheOptionsFile) {
    folder.Write("scene.yrt", "earlier");
    SetOptionsFile("[mel]print 1;[/mel]ExtendedNode{_type = 'transform', visibility = 'bool'}");
    Mel("currentUnit -time hour; autoKeyframe -state 1;");
    EXPECT_FALSE(TryExport());
    Init();
    EXPECT_FALSE(Save());
    Mel("yrtTerminate");
    EXPECT_EQ(SceneText(), "earlier");
    EXPECT_THAT(shown.errors,
                testing::AllOf(testing::SizeIs(2),
                               testing::Each("Unable to export - using an un-supported framerate: "
                                             "the time unit \"hour\" has no supported frame rate")));

    Init("-anim=0;");
    EXPECT_TRUE(Save());
    Mel("yrtTerminate");
    EXPECT_TRUE(TryExport("-anim=0;"));
    LoadScene();
    EXPECT_FALSE(Get("a").GetExtraAttribute("visibility"));
    EXPECT_EQ(shown.printed, "");
    EXPECT_THAT(shown.warnings, testing::AllOf(testing::SizeIs(4),
                                               testing::Each(StartsWith("The options file is not run: "))));
    EXPECT_EQ(shown.errors.size(), 2u);
    EXPECT_EQ(MelInt("autoKeyframe -q -state"), 1);

    // Version 3 has no place for the takes that -yrt_new_anims asks for, so it writes none.
    shown.errors.clear();
    EXPECT_TRUE(TryExport("-yrt_version=3;-yrt_new_anims=1;"));
    EXPECT_THAT(shown.errors, testing::IsEmpty());
    LoadScene();
    EXPECT_EQ(model.GetNumAnimCycles(), 0u);
}

TEST_F(CommandsTest, AFailedSaveSaysWhyAndAddsNoTake) {
    Init();
    Mel("yrtExport b");
    EXPECT_EQ(MelInt("yrtExport -save " + Quoted(folder.Path("missing/scene.yrt"))), 0);
    EXPECT_THAT(shown.errors, ElementsAre("Could not open output file " + folder.Path("missing/scene.yrt") +
                                          ": No such file or directory"));
    if (kFullDevice) {
        EXPECT_EQ(MelInt("yrtExport -save " + Quoted(kFullDevice)), 0);
        EXPECT_EQ(shown.errors.back(),
                  std::string("Could not write output file ") + kFullDevice + ": " + kFullDeviceWords);
    }
    ASSERT_TRUE(Save());
    LoadScene();
    EXPECT_EQ(model.GetNumAnimCycles(), 1u);
}

TEST_F(CommandsTest, TheBinaryFormIsOnlyWrittenToARegularFile) {
    std::vector<std::string> targets;
    const NamedPipe pipe(folder.Path("pipe.yrt"));
    if (!pipe.Path().empty()) targets.push_back(pipe.Path());
    if (kFullDevice) targets.push_back(kFullDevice);
    if (targets.empty()) GTEST_SKIP() << "this system has no named pipe or full device in its folders";
    Init("-ascii=0;");
    for (const std::string& target : targets) {
        shown = {};
        const auto names = folder.Names();
        EXPECT_EQ(MelInt("yrtExport -save " + Quoted(target)), 0);
        EXPECT_THAT(shown.errors, ElementsAre("Could not open output file " + target +
                                              ": the binary form can only be written to a regular file"));
        EXPECT_EQ(folder.Names(), names);
    }
}

TEST_F(CommandsTest, AnOutputFileThatCannotBeOpenedSaysWhyInTheSystemsWords) {
    Init("-ascii=0;");
    const auto failure = [&](const std::string& target) {
        shown = {};
        EXPECT_EQ(MelInt("yrtExport -save " + Quoted(target)), 0);
        return shown.errors;
    };

    // A target that is to be copied over, because a rename would split it from its second name, with no
    // temporary folder to write to first.
    folder.Write("scene.yrt", "earlier");
    std::filesystem::create_hard_link(utf::PathOf(ScenePath()), utf::PathOf(folder.Path("linked.yrt")));
    const char* const variable = kOnWindows ? "TMP" : "TMPDIR";
    const char* const earlierTemporary = std::getenv(variable);
    const std::string earlier = earlierTemporary ? earlierTemporary : "";
    SetVariable(variable, folder.Path("missing"));
    const std::vector<std::string> errors = failure(ScenePath());
    earlier.empty() ? UnsetVariable(variable) : SetVariable(variable, earlier);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Could not open output file " + ScenePath() +
                                               ": it can only be copied over, because it has other names")));
    // Windows spells the folder its own way.
    EXPECT_THAT(errors,
                ElementsAre(testing::AllOf(HasSubstr("and the temporary folder \""), HasSubstr("missing"),
                                           testing::EndsWith(" takes no file: No such file or directory"))));
    EXPECT_EQ(folder.Read("scene.yrt"), "earlier");

    // A folder that this user may not look into.
    SKIP_WITHOUT_ORDINARY_USER();
    std::filesystem::create_directory(folder.Path("closed"));
    chmod(folder.Path("closed").c_str(), 0700);
    chmod(folder.Root().c_str(), 0755);
    const AsOrdinaryUser user;
    EXPECT_THAT(failure(folder.Path("closed/scene.yrt")),
                ElementsAre("Could not open output file " + folder.Path("closed/scene.yrt") + ": " +
                            std::strerror(EACCES)));
}

TEST_F(CommandsTest, AFailedResaveLeavesTheEarlierFile) {
    folder.Write("scene.yrt", "earlier");
    // Lines that close the chunk early and then one word, which the library cannot load.
    Mel("polyCube -n cube; createNode studioBulge -n bulge; addAttr -ln bulged -at \"float\" cubeShape;"
        "connectAttr bulge.out cubeShape.bulged;");
    SetOptionsFile(R"([mel]global proc string bulgeData(string $type, string $node) { return "}\n}\nBROKEN"; }
        [/mel]NewNode{_type = "studioBulge", _header = "BULGE", _base = "deformer", _data_func = "bulgeData"})");
    const auto names = folder.Names();
    EXPECT_FALSE(TryExport("-ascii=0;"));
    EXPECT_EQ(SceneText(), "earlier");
    EXPECT_EQ(folder.Names(), names);
    EXPECT_THAT(shown.errors, ElementsAre(HasSubstr("Could not convert")));
    // The text that was read back is the export's own, and gone: the scene's name stands for it.
    EXPECT_THAT(shown.errors,
                ElementsAre(testing::AllOf(HasSubstr(Quoted(ScenePath())), Not(HasSubstr(".tmp")))));
}

TEST_F(CommandsTest, TheBinaryFormOfAnEmptySceneIsNoNews) {
    // Without cameras, and walking only what is selected, a new scene gives no node; the text read back then
    // holds none, as it should.
    Mel("delete a b");
    testing::internal::CaptureStdout();
    const bool exported = TryExport("-selective=1;-ascii=0;-camera=0;");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(exported);
    EXPECT_THAT(printed, Not(HasSubstr("holds no nodes")));
    EXPECT_THAT(printed, Not(HasSubstr(".tmp")));
    EXPECT_THAT(shown.warnings, testing::IsEmpty());
    LoadScene();
    EXPECT_THAT(model.GetNodes(), testing::IsEmpty());
}

TEST_F(CommandsTest, ADiskThatFillsDuringTheResaveLeavesTheEarlierFile) {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    // Keys of zeros and ones take more room in the binary form.
    Mel("playbackOptions -min 1 -max 2000");
    const std::size_t textSize = Export().size();
    Export("-ascii=0;");
    const std::string earlier = SceneText();
    const auto names = folder.Names();
    ASSERT_GT(earlier.size(), textSize + 16);
    {
        const FileSizeLimit limit(textSize + 16);
        EXPECT_FALSE(TryExport("-ascii=0;"));
    }
    EXPECT_THAT(shown.errors, ElementsAre(HasSubstr("saving it gave")));
    EXPECT_EQ(SceneText(), earlier);
    EXPECT_EQ(folder.Names(), names);
}

TEST_F(CommandsTest, WarnsThatVersion3HasNoTakes) {
    EXPECT_THAT(ExportAndLoad("-yrt_version=3;-yrt_new_anims=1;"), Not(HasSubstr("ANIM")));
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("No animation is written")));
}

}  // namespace
