// Exports that the host program runs, and what kills, failing calls and a user who may not add files to the
// folder leave of them.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "Support/Png.h"
#include "Support/PosixFiles.h"
#include "Support/Processes.h"
#include "System/SystemTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStrace = "/usr/bin/strace";

/// An environment variable of the test and the programs that it starts, set for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* earlier = std::getenv(name)) earlier_ = earlier;
        SetVariable(name, value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (earlier_.empty()) {
            UnsetVariable(name_);
        } else {
            SetVariable(name_, earlier_);
        }
    }

private:
    const char* name_;
    std::string earlier_;
};

class Saves : public SystemTest {
protected:
    Saves() {
        std::filesystem::create_directories(folder.Path("out"));
        std::filesystem::create_directories(folder.Path("tmp"));
        // A plane large enough that a kill comes in the middle of its export, and a texture for texture data.
        folder.Write("scene.mel",
                     "loadPlugin sceneout;\n"
                     "polyPlane -sx 500 -sy 500 -n plane;\n"
                     "shadingNode -asShader blinn -n paint; sets -renderable 1 -nss 1 -empty -n paintSG;\n"
                     "connectAttr paint.outColor paintSG.surfaceShader; sets -fe paintSG plane;\n"
                     "createNode file -n wood; connectAttr wood.outColor paint.color;\n");
    }

    std::string Scene() const { return folder.Path("out/scene.yrt"); }

    /// The host program's arguments for an export of the scene, after `before`.
    std::vector<std::string> HostExport(const std::string& options, std::vector<std::string> before = {},
                                        const std::string& path = {},
                                        const std::string& script = "scene.mel") const {
        before.insert(before.end(), {YRT_HOST_PATH, "-script", folder.Path(script), "-command",
                                     ExportCommand(path.empty() ? Scene() : path, options)});
        return before;
    }
    /// Where the exporter's warning that it copies over a target said that it keeps the earlier file.
    static std::string KeptIn(const std::string& messages, const std::string& target) {
        const std::string warning = "Replacing " + target + " by copying";
        const std::string said = "the earlier file is kept at ";
        const std::size_t start = messages.find(said, messages.find(warning));
        return messages.find(warning) == std::string::npos || start == std::string::npos
                   ? std::string()
                   : messages.substr(start + said.size(), messages.find('\n', start) - start - said.size());
    }
    /// The scene's earlier file, with a second name that a rename would split from it: exports copy over it.
    void LinkEarlierScene() const {
        folder.Write("out/scene.yrt", "earlier scene");
        std::filesystem::remove(folder.Path("out/linked.yrt"));
        std::filesystem::create_hard_link(Scene(), folder.Path("out/linked.yrt"));
    }
    /// What runs the program after it with its messages going to the file `messages`.
    std::vector<std::string> Messages(const std::string& messages = "messages") const {
        return {"/bin/sh", "-c", "exec \"$@\" 2>\"$0\"", folder.Path(messages)};
    }
    /// What runs the program after it under strace with these filters, its calls going to the file `calls`
    /// and its messages to `messages`.
    std::vector<std::string> Traced(const std::vector<std::string>& filters) const {
        std::vector<std::string> arguments = Messages();
        arguments.insert(arguments.end(), {kStrace, "-f", "-y", "-qq", "-o", folder.Path("calls")});
        for (const std::string& filter : filters) arguments.insert(arguments.end(), {"-e", filter});
        return arguments;
    }
    /// The calls of one name that a traced export made, in order.
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> calls;
        std::istringstream lines(folder.Read("calls"));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(' ' + name + '(') != std::string::npos) calls.push_back(line);
        }
        return calls;
    }

    /// A small scene with a texture, for exports that run many times.
    void UseSmallScene() const {
        folder.Write("scene.mel",
                     "loadPlugin sceneout;\n"
                     "polyPlane -sx 2 -sy 2 -n plane;\n"
                     "shadingNode -asShader blinn -n paint; sets -renderable 1 -nss 1 -empty -n paintSG;\n"
                     "connectAttr paint.outColor paintSG.surfaceShader; sets -fe paintSG plane;\n"
                     "createNode file -n wood; connectAttr wood.outColor paint.color;\n");
    }
    /// A small scene whose texture has an image of 256 × 256 pixels, which takes several reads.
    void UseSceneWithImage() const {
        std::vector<unsigned char> pixels(256 * 256 * 3);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i % 251);
        const std::string image = WritePng(folder.Path("wood.png"), 256, 256, pixels);
        UseSmallScene();
        folder.Write("scene.mel",
                     folder.Read("scene.mel") + "setAttr -type \"string\" wood.ftn \"" + image + "\";\n");
    }
    /// Files that no export writes, to tell earlier files from new ones.
    void WriteEarlierFiles() const {
        folder.Write("out/scene.yrt", "earlier scene");
        folder.Write("out/scene.ytt", "earlier images");
    }
    /// The same, each with a second name, which an export copies over and does not split from its target.
    void WriteLinkedEarlierFiles() const {
        WriteEarlierFiles();
        for (const char* name : {"scene.yrt", "scene.ytt"}) {
            const std::string link = folder.Path("out/linked-" + std::string(name));
            std::filesystem::remove(link);
            std::filesystem::create_hard_link(folder.Path("out/" + std::string(name)), link);
        }
    }
    /// Both files are the earlier ones when the export failed, and both new ones when it succeeded.
    void ExpectBothOrNeither(int exitCode) const {
        if (exitCode == 0) {
            EXPECT_NE(folder.Read("out/scene.yrt"), "earlier scene");
            EXPECT_NE(folder.Read("out/scene.ytt"), "earlier images");
            EXPECT_EQ(Load(Scene())->GetNumImages(), 1u);
        } else {
            EXPECT_EQ(folder.Read("out/scene.yrt"), "earlier scene");
            EXPECT_EQ(folder.Read("out/scene.ytt"), "earlier images");
        }
        EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));
        EXPECT_THAT(Names("tmp"), IsEmpty());
    }

    std::set<std::string> Names(const std::string& name) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(name)))
            names.insert(entry.path().filename().string());
        return names;
    }

    /// The names in the folder that begin with a dot: those of temporary files.
    static std::size_t CountTemporary(const std::string& path) {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            count += entry.path().filename().string().starts_with('.');
        return count;
    }

    /// Kills the program once `ready` holds, or fails when the program ends first.
    static void KillWhen(Program& program, const std::function<bool()>& ready) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (program.Runs() && !ready() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(program.Kill()) << "the export ended before the kill";
    }

private:
    const ScopedVariable temporary_{"TMPDIR", folder.Path("tmp")};
    // A sanitized build's leak check cannot run under a tracer, and would fail the program.
    const ScopedVariable sanitizer_{"ASAN_OPTIONS", SanitizerOptionsWith("detect_leaks=0")};

    static std::string SanitizerOptionsWith(const char* option) {
        const char* const earlier = std::getenv("ASAN_OPTIONS");
        return (earlier && *earlier ? std::string(earlier) + ':' : std::string()) + option;
    }
};

TEST_F(Saves, AfterKilledExportsTheNextLeavesOnlyTheSceneAndItsTextureData) {
    SKIP_WITHOUT_KILLS();
    // The text, the texture data and the binary form are written one after the other: kills come in each.
    for (const std::size_t written : {1, 2, 3, 1, 2}) {
        Program program(HostExport("-ascii=0;"));
        KillWhen(program, [&] { return CountTemporary(folder.Path("out")) >= written; });
    }
    EXPECT_GT(CountTemporary(folder.Path("out")), 0u);

    Program complete(HostExport("-ascii=0;"));
    EXPECT_EQ(complete.Wait(), 0);
    EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));
    EXPECT_THAT(Names("tmp"), IsEmpty());
    EXPECT_EQ(Load(Scene())->GetNumImages(), 1u);
}

TEST_F(Saves, AKilledExportOfAUserWhoMayWriteOnlyTheTargetLeavesItWhole) {
    SKIP_WITHOUT_KILLS();
    if (!IsSuperuser()) GTEST_SKIP() << "only the superuser makes a file that another user may write";
    Program earlier(HostExport("-ascii=0;"));
    ASSERT_EQ(earlier.Wait(), 0);
    const std::string scene = folder.Read("out/scene.yrt");
    // The folder is the superuser's; the files and the temporary folder are open to all.
    for (const char* name : {"out/scene.yrt", "out/scene.ytt"})
        std::filesystem::permissions(folder.Path(name), std::filesystem::perms{0666});
    std::filesystem::permissions(folder.Path("tmp"), std::filesystem::perms{0777});

    Program killed(HostExport("-ascii=0;"), true);
    KillWhen(killed, [&] { return CountTemporary(folder.Path("tmp")) > 0; });
    EXPECT_EQ(folder.Read("out/scene.yrt"), scene);
    EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));

    Program complete(HostExport("-ascii=0;"), true);
    EXPECT_EQ(complete.Wait(), 0);
    EXPECT_NE(folder.Read("out/scene.yrt"), scene);
    EXPECT_EQ(std::filesystem::status(Scene()).permissions(), std::filesystem::perms{0666});
    EXPECT_EQ(Load(Scene())->GetNumImages(), 1u);
    EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));
    EXPECT_THAT(Names("tmp"), IsEmpty());
}

TEST_F(Saves, AnExportIsOnTheDiskFileAndFolderWhenItSucceeds) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        std::filesystem::remove(folder.Path("calls"));
        Program traced(HostExport(options, {kStrace, "-f", "-y", "-qq", "-e", "trace=fsync,fdatasync", "-o",
                                            folder.Path("calls")}));
        ASSERT_EQ(traced.Wait(), 0);
        const std::string calls = folder.Read("calls");
        for (const char* file : {"out/.scene.yrt.", "out/.scene.ytt."})
            EXPECT_THAT(calls, HasSubstr("<" + folder.Path(file))) << calls;
        EXPECT_THAT(calls, HasSubstr("<" + folder.Path("out") + ">) = 0")) << calls;
    }
}

TEST_F(Saves, AFailedSecondRenameLeavesBothFilesAsTheyWereOrTheSceneWhereItSays) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    Program earlier(HostExport("-ascii=0;"));
    ASSERT_EQ(earlier.Wait(), 0);
    const std::string scene = folder.Read("out/scene.yrt");
    const std::string images = folder.Read("out/scene.ytt");
    const std::string failed =
        "Could not replace texture file " + folder.Path("out/scene.ytt") + ": Input/output error; ";
    // The second rename is the texture data's; the third puts the earlier scene back.
    const struct {
        const char* renames;
        std::string said;
    } cases[] = {
        {"2", failed + Scene() + " is as it was\n"},
        {"2..3", failed + "the earlier " + Scene() + " could not be put back and is at "},
    };
    for (const auto& [renames, said] : cases) {
        for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
            SCOPED_TRACE(testing::Message() << options << " renames " << renames);
            Program traced(HostExport(
                options, Traced({"trace=rename", "inject=rename:error=EIO:when=" + std::string(renames)})));
            EXPECT_NE(traced.Wait(), 0);
            EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
            const std::string messages = folder.Read("messages");
            const std::size_t start = messages.find(said);
            ASSERT_NE(start, std::string::npos) << messages;
            EXPECT_EQ(folder.Read("out/scene.ytt"), images);
            if (std::string(renames) == "2") {
                EXPECT_EQ(folder.Read("out/scene.yrt"), scene);
                EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));
                continue;
            }
            const std::string leftAt =
                messages.substr(start + said.size(), messages.find('\n', start) - start - said.size());
            ASSERT_THAT(leftAt, HasSubstr(folder.Path("out/.scene.yrt.")));
            EXPECT_EQ(ScratchFolder::ReadFile(leftAt), scene);
            std::filesystem::rename(leftAt, Scene());
        }
    }
}

TEST_F(Saves, AnExportWhoseSyncOrRenameFailsKeepsBothEarlierFilesOrWritesBothNew) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSmallScene();
    for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
        // Every sync and rename, and every opening of the folder, which its sync needs.
        Program whole(HostExport(options, Traced({"trace=fsync,rename,openat"})));
        ASSERT_EQ(whole.Wait(), 0);
        std::map<std::string, std::vector<std::size_t>> failed;
        for (const char* call : {"fsync", "rename"}) {
            for (std::size_t when = 1; when <= CallsOf(call).size(); ++when) failed[call].push_back(when);
        }
        const std::vector<std::string> opened = CallsOf("openat");
        for (std::size_t when = 1; when <= opened.size(); ++when) {
            if (opened[when - 1].find('"' + folder.Path("out/") + "\", O_RDONLY|O_CLOEXEC|O_DIRECTORY") !=
                std::string::npos)
                failed["openat"].push_back(when);
        }
        for (const auto& [call, calls] : failed) {
            std::size_t failures = 0;
            for (const std::size_t when : calls) {
                SCOPED_TRACE(testing::Message() << options << ' ' << call << " call " << when);
                WriteEarlierFiles();
                Program failing(HostExport(
                    options,
                    Traced({"trace=" + call, "inject=" + call + ":error=EIO:when=" + std::to_string(when)})));
                const int exitCode = failing.Wait();
                EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
                ExpectBothOrNeither(exitCode);
                if (exitCode != 0) {
                    EXPECT_THAT(folder.Read("messages"), HasSubstr(std::strerror(EIO)));
                }
                failures += exitCode != 0;
            }
            EXPECT_GT(failures, 0u) << call;
        }
    }
}

TEST_F(Saves, ABinaryExportWhoseReadFailsNamesTheReasonOrHoldsEveryImage) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSceneWithImage();
    const auto inFolders = [&](const std::string& call) {
        return call.find("<" + folder.Path("out/")) != std::string::npos ||
               call.find("<" + folder.Path("tmp/")) != std::string::npos;
    };
    // The text and the texture data, opened to be read back.
    const auto readBack = [&](const std::string& call) {
        return call.find('"' + folder.Path("out/.scene.")) != std::string::npos &&
               call.find("\", O_RDONLY)") != std::string::npos;
    };
    // Renamed into place, the temporary files are beside the targets; copied over targets with second names
    // (the last case, as the names stay), in the temporary folder, and the earlier files are read to be kept.
    const struct {
        const char* call;
        bool linked;
        std::function<bool(const std::string&)> fails;
        std::size_t least;
    } cases[] = {{"read", false, inFolders, 5}, {"openat", false, readBack, 2}, {"read", true, inFolders, 5}};
    for (const auto& [call, linked, fails, least] : cases) {
        SCOPED_TRACE(testing::Message() << call << (linked ? ", copied over" : ", renamed"));
        const auto writeEarlierFiles = [&, linked = linked] {
            linked ? WriteLinkedEarlierFiles() : WriteEarlierFiles();
        };
        writeEarlierFiles();
        Program whole(HostExport("-ascii=0;", Traced({"trace=" + std::string(call)})));
        ASSERT_EQ(whole.Wait(), 0);
        std::vector<std::size_t> failing;
        const std::vector<std::string> calls = CallsOf(call);
        for (std::size_t when = 1; when <= calls.size(); ++when) {
            if (fails(calls[when - 1])) failing.push_back(when);
        }
        ASSERT_GE(failing.size(), least);
        std::size_t failures = 0;
        for (const std::size_t when : failing) {
            SCOPED_TRACE(testing::Message() << "call " << when << ": " << calls[when - 1].substr(0, 100));
            writeEarlierFiles();
            Program failed(HostExport("-ascii=0;", Traced({"trace=" + std::string(call),
                                                           "inject=" + std::string(call) +
                                                               ":error=EIO:when=" + std::to_string(when)})));
            const int exitCode = failed.Wait();
            EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
            const std::string scene = folder.Read("out/scene.yrt");
            if (exitCode != 0) {
                EXPECT_THAT(folder.Read("messages"), HasSubstr(std::strerror(EIO)));
                EXPECT_EQ(scene, "earlier scene");
                EXPECT_EQ(folder.Read("out/scene.ytt"), "earlier images");
            } else {
                const std::unique_ptr<YRT::XModel> model = Load(Scene());
                ASSERT_EQ(model->GetNumImages(), 1u);
                EXPECT_EQ(model->GetImage(0)->GetWidth(), 256);
                EXPECT_EQ(model->GetImage(0)->GetPixels().size(), 256u * 256 * 3);
                EXPECT_NE(folder.Read("out/scene.ytt"), "earlier images");
            }
            if (linked) {
                EXPECT_EQ(folder.Read("out/linked-scene.yrt"), scene);
                EXPECT_EQ(folder.Read("out/linked-scene.ytt"), folder.Read("out/scene.ytt"));
            }
            EXPECT_THAT(Names("tmp"), IsEmpty());
            failures += exitCode != 0;
        }
        EXPECT_GT(failures, 0u);
    }
}

TEST_F(Saves, AFolderThatItsFileSystemCannotSyncIsShownAndOnlyThenNoFailure) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSmallScene();
    Program whole(HostExport("-ascii=1;", Traced({"trace=fsync"})));
    ASSERT_EQ(whole.Wait(), 0);
    const std::vector<std::string> calls = CallsOf("fsync");
    const auto indexOf = [&](const std::string& path) {
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.find(path) != std::string::npos;
        });
        return std::to_string(found - calls.begin() + 1);
    };
    const std::string folderSync = indexOf("<" + folder.Path("out") + ">)");
    const std::string fileSync = indexOf("<" + folder.Path("out/.scene.yrt."));
    ASSERT_NE(folderSync, std::to_string(calls.size() + 1));
    ASSERT_NE(fileSync, std::to_string(calls.size() + 1));
    // Linux answers EINVAL, and some network and user-space file systems EOPNOTSUPP, for a folder that cannot
    // be synced; a file that cannot be synced is not on the disk.
    const struct {
        std::string when;
        const char* error;
        bool succeeds;
    } cases[] = {{folderSync, "EINVAL", true}, {folderSync, "EOPNOTSUPP", true}, {fileSync, "EINVAL", false}};
    for (const auto& [when, error, succeeds] : cases) {
        SCOPED_TRACE(testing::Message() << "call " << when << ' ' << error);
        WriteEarlierFiles();
        Program failing(HostExport(
            "-ascii=1;",
            Traced({"trace=fsync", "inject=fsync:error=" + std::string(error) + ":when=" + when})));
        const int exitCode = failing.Wait();
        EXPECT_EQ(exitCode == 0, succeeds);
        ExpectBothOrNeither(exitCode);
        if (succeeds) {
            EXPECT_THAT(folder.Read("messages"),
                        HasSubstr("Warning: Replaced " + Scene() +
                                  ", but its folder's file system cannot put names on the disk when asked"));
        }
    }
}

TEST_F(Saves, AnExportKilledWhileItCopiesOverALinkedTargetLeavesTheEarlierSceneWhereItSaid) {
    SKIP_WITHOUT_KILLS();
    const std::string earlier = "earlier scene";
    LinkEarlierScene();
    // Once the earlier file is kept, and once the target is cut.
    const std::function<bool()> kills[] = {
        [&] {
            const std::set<std::string> names = Names("tmp");
            return std::any_of(names.begin(), names.end(),
                               [](const std::string& name) { return name.ends_with(".kept"); });
        },
        [&] { return std::filesystem::file_size(Scene()) != earlier.size(); }};
    for (const auto& ready : kills) {
        SCOPED_TRACE(&ready - kills);
        Program killed(HostExport("-ascii=1;", Messages()));
        KillWhen(killed, ready);
        const std::string kept = KeptIn(folder.Read("messages"), Scene());
        ASSERT_THAT(kept, HasSubstr(folder.Path("tmp/")));
        // A kill before the copy began leaves the earlier file, and one after it ended the whole new one:
        // only a cut is put back.
        const bool cut =
            folder.Read("out/scene.yrt") != earlier && YRT::XModel().Load(Scene()) != YRT::kSuccess;

        // What ended processes left in the temporary folder goes, but not what they kept.
        Program other(HostExport("-ascii=1;", {}, folder.Path("out/other.yrt")));
        EXPECT_EQ(other.Wait(), 0);
        // Both kills come while the earlier file is kept.
        ASSERT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(ScratchFolder::ReadFile(kept), earlier);

        Program again(HostExport("-ascii=1;", Messages()));
        EXPECT_EQ(again.Wait(), 0);
        EXPECT_EQ(
            folder.Read("messages").find(kept + ", which is now back in its place") != std::string::npos,
            cut);
        EXPECT_FALSE(std::filesystem::exists(kept));
        EXPECT_THAT(Names("tmp"), IsEmpty());
        EXPECT_NE(folder.Read("out/scene.yrt"), earlier);
        EXPECT_EQ(folder.Read("out/linked.yrt"), folder.Read("out/scene.yrt"));
        folder.Write("out/scene.yrt", earlier);
    }
}

TEST_F(Saves, AFullDiskIsNamedInTheExportsError) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own first write would take the failure";
#endif
    // The first write of the process is the first file's: the console's lines wait in their buffers.
    const struct {
        const char* options;
        std::string error;
    } cases[] = {
        {"-ascii=1;", "Unable to write texture file " + folder.Path("out/scene.ytt")},
        {"-ascii=1;-textures=0;", "Could not write output file " + Scene()},
    };
    for (const auto& [options, error] : cases) {
        std::string command;
        for (const std::string& argument :
             HostExport(options, {kStrace, "-f", "-qq", "-e", "trace=write", "-e",
                                  "inject=write:error=ENOSPC:when=1", "-o", folder.Path("calls")}))
            command += '\'' + argument + "' ";
        Program traced({"/bin/sh", "-c", command + "2>'" + folder.Path("console") + '\''});
        EXPECT_NE(traced.Wait(), 0);
        EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
        EXPECT_THAT(folder.Read("console"), HasSubstr(error + ": No space left on device"));
        EXPECT_THAT(Names("out"), IsEmpty());
    }
}

TEST_F(Saves, AnExportWhoseRemovalsFailOrAreKilledLeavesNothingThatALaterExportTakesForACut) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSmallScene();
    // An emitter without particles fails an export once it has opened its files.
    folder.Write("failing.mel", folder.Read("scene.mel") + "select -cl; emitter -n spray;\n");
    const auto prepare = [&] {
        LinkEarlierScene();
        folder.Write("out/scene.ytt", "earlier images");
    };
    const auto whole = [&](const std::string& path) {
        return folder.Read(path) == "earlier scene" || YRT::XModel().Load(path) == YRT::kSuccess;
    };
    for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
        prepare();
        Program complete(HostExport(options, Traced({"trace=unlink"})));
        ASSERT_EQ(complete.Wait(), 0);
        const std::size_t unlinks = CallsOf("unlink").size();
        ASSERT_GT(unlinks, 0u);
        for (const std::string& fault : {std::string("error=EIO"), std::string("signal=KILL")}) {
            for (std::size_t when = 1; when <= unlinks; ++when) {
                SCOPED_TRACE(testing::Message() << options << ' ' << fault << " at unlink " << when);
                prepare();
                Program faulted(HostExport(
                    options,
                    Traced({"trace=unlink", "inject=unlink:" + fault + ":when=" + std::to_string(when)})));
                faulted.Wait();
                const std::vector<std::string> calls = CallsOf("unlink");
                ASSERT_GE(calls.size(), when);
                const std::string& call = calls[when - 1];
                const std::string removed =
                    call.substr(call.find('"') + 1, call.rfind('"') - call.find('"') - 1);
                // An earlier file that stays is named.
                if (fault == "error=EIO" && (removed.ends_with(".kept") || removed.ends_with(".old"))) {
                    EXPECT_THAT(folder.Read("messages"),
                                HasSubstr(removed + "\", which could not be removed"));
                }
                const std::string left = folder.Read("out/scene.yrt");
                EXPECT_TRUE(whole("out/scene.yrt")) << left.substr(0, 100);

                Program later(HostExport("-ascii=1;", {}, {}, "failing.mel"));
                EXPECT_NE(later.Wait(), 0);
                EXPECT_EQ(folder.Read("out/scene.yrt"), left);
                EXPECT_EQ(folder.Read("out/linked.yrt"), left);
                EXPECT_THAT(Names("tmp"), IsEmpty());
            }
        }
    }
}

TEST_F(Saves, APutBackThatMeetsAFullDiskLeavesTheKeptCopyWhereItSaysAndTheTargetNoShorter) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own first write would take the failure";
#endif
    UseSmallScene();
    LinkEarlierScene();
    Program first(HostExport("-ascii=1;", Messages()));
    ASSERT_EQ(first.Wait(), 0);
    const std::string kept = KeptIn(folder.Read("messages"), Scene());
    ASSERT_THAT(kept, HasSubstr(folder.Path("tmp/")));
    // What a copy that ended half done leaves: the earlier file, what the copy wrote, and the start of that.
    const std::string earlier = "earlier scene";
    const std::string written = folder.Read("out/scene.yrt");
    const std::string cut = written.substr(0, written.size() / 2);
    folder.Write(kept.substr(folder.Root().size() + 1), earlier);
    folder.Write(kept.substr(folder.Root().size() + 1, kept.size() - folder.Root().size() - 6) + ".written",
                 written);
    folder.Write("out/scene.yrt", cut);

    // The put-back's is the process's first write: the console's lines wait in their buffers.
    Program full(HostExport("-ascii=1;", Traced({"trace=write", "inject=write:error=ENOSPC:when=1"})));
    EXPECT_NE(full.Wait(), 0);
    EXPECT_THAT(CallsOf("write").front(), HasSubstr("<" + Scene() + ">"));
    EXPECT_THAT(
        folder.Read("messages"),
        HasSubstr(kept + "\", which could not be put back and is still there: No space left on device"));
    EXPECT_EQ(ScratchFolder::ReadFile(kept), earlier);
    const std::string after = folder.Read("out/scene.yrt");
    EXPECT_GE(after.size(), std::min(earlier.size(), written.size()));
    EXPECT_EQ(folder.Read("out/linked.yrt"), after);

    Program again(HostExport("-ascii=1;", Messages()));
    EXPECT_EQ(again.Wait(), 0);
    EXPECT_THAT(folder.Read("messages"), HasSubstr(kept + ", which is now back in its place"));
    EXPECT_THAT(Names("tmp"), IsEmpty());
    EXPECT_NE(folder.Read("out/scene.yrt"), earlier);
}

TEST_F(Saves, ACopyOverEachLinkedTargetIsNamedAndItsKeptCopyOnTheDiskBeforeTheTargetIsCut) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSmallScene();
    LinkEarlierScene();
    folder.Write("out/scene.ytt", "earlier images");
    std::filesystem::create_hard_link(folder.Path("out/scene.ytt"), folder.Path("out/linked.ytt"));
    Program traced(HostExport("-ascii=1;", Traced({"trace=rename,fsync,openat"})));
    ASSERT_EQ(traced.Wait(), 0);
    std::vector<std::string> calls;
    std::istringstream lines(folder.Read("calls"));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    const auto after = [&](std::size_t from, const std::vector<std::string>& parts) {
        for (std::size_t index = from; index < calls.size(); ++index) {
            if (std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                    return calls[index].find(part) != std::string::npos;
                }))
                return index;
        }
        return calls.size();
    };
    for (const std::string& target : {Scene(), folder.Path("out/scene.ytt")}) {
        SCOPED_TRACE(target);
        const std::string kept = KeptIn(folder.Read("messages"), target);
        ASSERT_THAT(kept, HasSubstr(folder.Path("tmp/")));
        const std::size_t named = after(0, {"rename(", '"' + kept + '"'});
        const std::size_t synced = after(named, {"fsync(", "<" + folder.Path("tmp") + ">"});
        const std::size_t cut = after(synced, {"openat(", '"' + target + '"', "O_TRUNC"});
        EXPECT_LT(named, calls.size());
        EXPECT_LT(synced, calls.size());
        EXPECT_LT(cut, calls.size());
    }
}

TEST_F(Saves, AReplacedFileThatTheSystemRefusedItsPermissionsSaysWhichItHas) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    UseSmallScene();
    folder.Write("out/scene.yrt", "earlier scene");
    std::filesystem::permissions(Scene(), std::filesystem::perms{0664});
    Program traced(HostExport("-ascii=1;", Traced({"trace=fchmod", "inject=fchmod:error=EPERM"})));
    EXPECT_EQ(traced.Wait(), 0);
    EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
    EXPECT_THAT(
        folder.Read("messages"),
        HasSubstr("Replaced " + Scene() +
                  ", but it has the permissions 600, not its earlier file's 664: Operation not permitted"));
    EXPECT_EQ(std::filesystem::status(Scene()).permissions(), std::filesystem::perms{0600});
}

}  // namespace
