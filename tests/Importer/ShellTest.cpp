#include <maya/MFnDependencyNode.h>

#include <filesystem>
#include <limits>

#include "Support/ImportTest.h"
#include "importer/Console.h"
#include "importer/Context.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"
#include "importer/MelCommand.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using ImportShell = ImportTest;

/// For tests of the log itself, which on Windows all importers share.
class ImportShellLog : public ImportTest {
protected:
    ImportShellLog() : ImportTest("scenein", ImportLogLock::kRead) {}
};

TEST_F(ImportShell, ClaimsFilesByTheEndOfTheirName) {
    const struct {
        const char* path;
        bool claimed;
    } cases[] = {
        {"/a/scene.yrt", true}, {"SCENE.YRT", true},      {"scene.Ylt", true}, {"yrt", true}, {"rt", false},
        {"scene.yr", false},    {"scene.yrt.bak", false}, {"a.yxt", false},    {"", false}};
    for (const auto& [path, claimed] : cases) {
        MFileObject file;
        file.setFullName(path);
        EXPECT_EQ(host::TranslatorNamed("YRT Import").identifyFile(file, "", 0),
                  claimed ? MPxFileTranslator::kCouldBeMyFileType : MPxFileTranslator::kNotMyFileType)
            << path;
    }
}

TEST_F(ImportShell, OffersToReadYrtFilesAndWritesNone) {
    MPxFileTranslator& translator = host::TranslatorNamed("YRT Import");
    EXPECT_EQ(translator.filter(), "*.yrt");
    EXPECT_EQ(translator.defaultExtension(), "yrt");
    EXPECT_TRUE(translator.haveReadMethod());
    EXPECT_FALSE(translator.haveWriteMethod());

    MFileObject file;
    file.setFullName(folder.Path("out.yrt").c_str());
    EXPECT_EQ(translator.writer(file, "", MPxFileTranslator::kExportAccessMode), MS::kFailure);
    EXPECT_NE(MelError("file -force -type \"YRT Import\" -exportAll " + Quoted(folder.Path("out.yrt"))), "");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out.yrt")));
}

TEST_F(ImportShell, ARefusedFileSaysWhyOnTheConsoleAndBuildsNothing) {
    const std::string whole = "BONE whole\n{\n\tid 1\n" + FileText::BoneLines() + "}\n";
    const auto withScale = [&](const std::string& line) {
        return FileText::Header() + whole + "BONE b\n{\n\tid 2\n" +
               FileText::Replaced(FileText::BoneLines(), "\tscale\t1 1 1\n", line) + "}\n";
    };
    // The header, the first bone, three lines of the second, and five before its scale.
    const std::string scaleLine =
        std::to_string(1 + std::count(whole.begin(), whole.end(), '\n') + 3 + 5 + 1);
    const struct {
        std::string name, text;
        std::vector<std::string> errors;
    } cases[] = {
        {"number.yrt",
         withScale("\tscale\t1 eight 1\n"),
         {"Could not read chunk BONE b at line " + scaleLine + " of \"" + folder.Path("number.yrt") +
          "\": expected a number, found \"eight\""}},
        {"keyword.yrt",
         withScale("\tscales\t1 1 1\n"),
         {"Expected scale got scales",
          "Could not read chunk BONE b at line " + scaleLine + " of \"" + folder.Path("keyword.yrt") + "\""}},
        {"scene.obj",
         FileText::Header() + whole,
         {"Not a YRT file, or its name does not end in yrt or ylt (result 5)"}},
    };
    for (const auto& [name, text, errors] : cases) {
        SCOPED_TRACE(name);
        shown = {};
        EXPECT_EQ(ImportPath(folder.Write(name, text)), MS::kFailure);
        EXPECT_EQ(shown.errors.at(0), "Could not load file");
        ASSERT_EQ(shown.errors.size(), errors.size() + 1);
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_THAT(shown.errors[i + 1], StartsWith(errors[i]));
        EXPECT_THAT(shown.infos, ElementsAre("These messages are also in the log " + ImportLogPath()));
        EXPECT_FALSE(MelInt("objExists whole"));
    }
}

TEST_F(ImportShellLog, ASkippedChunkIsAWarning) {
    ASSERT_TRUE(ImportText("POLYGON_MESHES crate\n{\n\tid 1\n}\nBONE whole\n{\n\tid 2\n" +
                           FileText::BoneLines() + "}\n"));
    EXPECT_THAT(Complaints(), ElementsAre("Dumping Unknown Chunk: header: POLYGON_MESHES name: crate"));
    EXPECT_THAT(ImportLog(), HasSubstr("Dumping Unknown Chunk: header: POLYGON_MESHES name: crate"));
    EXPECT_THAT(shown.infos, testing::Contains("These messages are also in the log " + ImportLogPath()));
    EXPECT_TRUE(MelInt("objExists whole"));
}

TEST_F(ImportShellLog, TheLogHoldsWhatTheConsoleShowsOfARefusedFile) {
    const struct {
        std::string path;
        std::string reason;  // one that the library does not log
    } cases[] = {
        {folder.Write("scene.obj", FileText::Header()),
         "Not a YRT file, or its name does not end in yrt or ylt"},
        {folder.Path("missing.yrt"), "Could not open the file"},
        {folder.Write("keyword.yrt", FileText::Header() + "BONE b\n{\n\tid 1\n\tvisible 1\n\tscales 1\n}\n"),
         ""},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        shown = {};
        EXPECT_EQ(ImportPath(path), MS::kFailure);
        ASSERT_THAT(shown.errors, testing::SizeIs(testing::Ge(2U)));
        if (!reason.empty()) {
            EXPECT_THAT(shown.errors[1], StartsWith(reason));
        }
        const std::string log = ImportLog();
        for (const std::string& error : shown.errors) EXPECT_THAT(log, HasSubstr("Error : " + error + '\n'));
    }
}

// The scene loads, but its images do not: the console says so, not only the log.
TEST_F(ImportShellLog, AnErrorOfALoadThatSucceedsIsShownToo) {
    const std::string info =
        "INFO info { user u host h texture_file \"D:\\gone\\maps.ytt\" format_version YRT_004A "
        "send_bug_reports_to x\napplication a original_file o date 1/1/2010 time 1.1:1 }\n";
    folder.Write("cut.ytt", "");
    shown = {};
    ASSERT_EQ(ImportPath(folder.Write("cut.yrt", FileText::Header() + info + "BONE whole\n{\n\tid 1\n" +
                                                     FileText::BoneLines() + "}\n")),
              MS::kSuccess);
    EXPECT_TRUE(MelInt("objExists whole"));
    const std::string error = "Could not read texture file \"" + folder.Path("cut.ytt") + "\" whole";
    EXPECT_THAT(shown.errors, testing::Contains(StartsWith(error)));
    EXPECT_THAT(ImportLog(), HasSubstr("Error : " + error));
    EXPECT_THAT(shown.infos, testing::Contains("These messages are also in the log " + ImportLogPath()));
}

TEST_F(ImportShellLog, ACleanImportPointsToNoLog) {
    shown = {};
    ASSERT_TRUE(ImportText("BONE whole\n{\n\tid 1\n" + FileText::BoneLines() + "}\n"));
    EXPECT_TRUE(MelInt("objExists whole"));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(shown.infos, IsEmpty());
}

TEST_F(ImportShellLog, SaysWhyThereIsNoLog) {
    // As when a standard user may not create files in the root of C:.
    Mel("unloadPlugin scenein");
    const std::filesystem::path log = ScratchFolder::ToPath(ImportLogPath());
    struct Unblock {
        std::filesystem::path log;
        ~Unblock() { std::filesystem::remove(log); }
    } unblock{kOnWindows ? log : std::filesystem::path()};
    if (kOnWindows) {
        std::filesystem::remove(log);
        std::filesystem::create_directory(log);
    } else {
        std::filesystem::remove_all(folder.Path("state"));
        folder.Write("state", "what was to be the log's folder");
    }
    LoadPlugin("scenein");
    shown = {};

    ASSERT_TRUE(
        ImportText("POLYGON_MESHES crate\n{\n}\nBONE whole\n{\n\tid 2\n" + FileText::BoneLines() + "}\n"));
    EXPECT_THAT(Complaints(), ElementsAre("Dumping Unknown Chunk: header: POLYGON_MESHES name: crate"));
    EXPECT_THAT(shown.infos,
                ElementsAre("There is no log of these messages: could not write " + ImportLogPath() +
                            (kOnWindows ? ": Permission denied" : ": Not a directory")));
    EXPECT_TRUE(MelInt("objExists whole"));
}

TEST_F(ImportShell, ABinaryFileWhoseChunksEndAtOnceSaysSo) {
    model.SetNodeName(model.CreateNode<XBone>(), "whole");
    ASSERT_TRUE(ImportModel());
    ASSERT_TRUE(MelInt("objExists whole"));
    Mel("file -new -f");

    // Past the header and the image count, the bone's chunk header is zeroed: the end mark.
    std::string bytes = folder.Read("in.yrt");
    bytes.replace(26, 8, 8, '\0');
    shown = {};
    EXPECT_TRUE(ImportPath(folder.Write("in.yrt", bytes)));
    EXPECT_THAT(shown.warnings, ElementsAre(StartsWith("The chunks end early, at byte 26"),
                                            EndsWith("in.yrt\" holds no nodes")));
    EXPECT_FALSE(MelInt("objExists whole"));
}

TEST(Console, SpellsControlCharactersAsEscapes) {
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"line\nbreak\r", "line\\nbreak\\r"},
        {"tab\tend", "tab\\tend"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {{"nul\0", 4}, "nul\\x00"},
        {"caf\xc3\xa9 \"quoted\"", "caf\xc3\xa9 \"quoted\""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << text;
}

TEST_F(ImportShell, LoadingLeavesALogInTheWorkingFolderAlone) {
    Mel("unloadPlugin scenein");
    folder.Write("log.txt", "someone else's");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path(""));
    EXPECT_EQ(MelError("loadPlugin sceneinlegacy"), "");
    std::filesystem::current_path(before);
    EXPECT_EQ(folder.Read("log.txt"), "someone else's");
}

TEST_F(ImportShellLog, EitherBuildSaysThatTheOtherHoldsTheTranslator) {
    const struct {
        const char *setUp, *loaded, *refused;
    } cases[] = {
        {"", "scenein", "sceneinlegacy"},
        // The refused build stays known to the host until it is unloaded.
        {"unloadPlugin scenein sceneinlegacy; loadPlugin sceneinlegacy", "sceneinlegacy", "scenein"},
    };
    for (const auto& [setUp, loaded, refused] : cases) {
        SCOPED_TRACE(refused);
        Mel(setUp);
        shown = {};
        EXPECT_EQ(ImportPath(folder.Write("refused.yrt", "solid cube\n")), MS::kFailure);
        const std::string log = ImportLog();
        ASSERT_THAT(log, HasSubstr("refused.yrt"));
        EXPECT_THAT(MelError("loadPlugin " + std::string(refused)), HasSubstr("initializePlugin"));
        EXPECT_EQ(ImportLog(), log) << "the log of the loaded build is left as it was";
        EXPECT_THAT(shown.errors,
                    testing::Contains(testing::AllOf(HasSubstr("\"YRT Import\" is registered already"),
                                                     HasSubstr('"' + std::string(loaded) + '"'),
                                                     HasSubstr('"' + std::string(refused) + '"'))));
        EXPECT_TRUE(ImportText("BONE whole\n{\n\tid 1\n" + FileText::BoneLines() + "}\n"))
            << "the first is still the importer";
        EXPECT_TRUE(MelInt("objExists whole"));
        Mel("delete whole");
    }
}

TEST_F(ImportShell, LeavesUndoOn) {
    Mel("undoInfo -state off");
    ASSERT_TRUE(ImportText(""));
    EXPECT_TRUE(MelInt("undoInfo -q -state"));
}

TEST_F(ImportShell, HostileTextsArriveAsTextsAndRunNothing) {
    const std::string texts[] = {
        "a;createNode(\"transform\",\"-n\",\"owned\");",
        "a\"; createNode transform -n owned; //",
        "a\\\"; createNode transform -n owned; //",
        "`createNode transform -n owned`",
        "a\ncreateNode transform -n owned;\r\n",
        "a\\",
        "$a",
        "-empty",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Mel("file -new -f");
        model.Clear();
        Make<XDisplayLayer>(text);
        Make<XRenderLayer>(text);
        Make<XObjectSet>(text);
        Make<XObjectSet>("noted").SetAnnotation(text);

        ASSERT_TRUE(ImportModel());
        EXPECT_THAT(Complaints(), IsEmpty());
        EXPECT_FALSE(MelInt("objExists owned"));
        EXPECT_EQ(MelString("sets -q -text noted"), text);
        EXPECT_THAT(MelStrings("ls -type displayLayer"), SizeIs(2));
    }
}

TEST_F(ImportShell, ARefusedLayerEndsTheImport) {
    Make<XDisplayLayer>("layer");
    Make<XObjectSet>("later");
    host::FailCall("createDisplayLayer");
    EXPECT_EQ(ImportModel(), MS::kFailure);
    EXPECT_THAT(shown.errors, testing::Contains(MStatus(MS::kFailure).errorString().asChar()));
    EXPECT_FALSE(MelInt("objExists later"));
}

TEST_F(ImportShell, ARefusedSetIsShownAndIsNotTakenForItsMember) {
    XObjectSet& refused = Make<XObjectSet>("a");
    refused.SetItems({&MakeBone("member")});
    Make<XObjectSet>("b").SetItems({&refused});
    host::FailCall("sets", 0, 1);

    EXPECT_TRUE(ImportModel());
    EXPECT_THAT(shown.errors, testing::Contains(MStatus(MS::kFailure).errorString().asChar()));
    EXPECT_THAT(MelStrings("sets -q b"), IsEmpty());
}

TEST_F(ImportShell, TheFirstFailingActionEndsThePostProcess) {
    struct Action final : YRTImportPostProcess {
        Action(int& counter, MStatus status) : runs(counter), result(status) {}
        MStatus Process() override { return ++runs, result; }
        int& runs;
        MStatus result;
    };
    int runs = 0;
    ImportContext context;
    for (const MStatus status : {MS::kSuccess, MS::kNotFound, MS::kSuccess})
        context.QueuePostProcess(std::make_unique<Action>(runs, status));

    EXPECT_EQ(context.RunPostProcess(), MS::kNotFound);
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(shown.errors, SizeIs(1));
}

TEST_F(ImportShell, CommandsCarryEveryDigitAndRefuseWhatIsNotFinite) {
    Mel("createNode transform -n node");
    for (const double number : {0.1 + 0.2, -1.2345678901234567e-300, 123456789012.0, 1e21}) {
        ASSERT_TRUE(MelCommand("setAttr").Add("node.tx").Add(number).Run());
        EXPECT_EQ(GetPlug("node.tx").asDouble(), number);
    }
    shown.commands.clear();
    for (const double number :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(MelCommand("setAttr").Add("node.tx").Add(number).Run());
    EXPECT_THAT(shown.commands, IsEmpty());
}

TEST_F(ImportShell, CommandsNameANodeByItsCurrentUniquePath) {
    Mel("createNode transform -n a; createNode transform -n x -p a; createNode transform -n b");
    XBone& bone = MakeBone("named_otherwise");
    EXPECT_EQ(CommandName(&bone), "");
    MyMayaLookup::Attach(bone).SetHostObject(GetNode("x"));
    EXPECT_EQ(CommandName(&bone), "x");

    Mel("createNode transform -n x -p b");
    EXPECT_EQ(CommandName(&bone), "a|x");
    EXPECT_TRUE(FindObjectByName("x").isNull()) << "an ambiguous name must not give what is still selected";
}

TEST_F(ImportShell, FindsAChildPlugByEitherName) {
    Mel("createNode transform -n node");
    const MPlug translate = GetPlug("node.translate");
    EXPECT_EQ(FindChildPlug(translate, "ty"), GetPlug("node.ty"));
    EXPECT_EQ(FindChildPlug(translate, "translateZ"), GetPlug("node.tz"));
    MStatus status;
    EXPECT_EQ(FindChildPlug(translate, "rx", &status), translate);
    EXPECT_EQ(status, MS::kNotFound);
}

}  // namespace
}  // namespace YRT::Importer
