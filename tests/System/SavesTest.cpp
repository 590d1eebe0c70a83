// Exports that the host program runs, and what kills, failing calls and a user who may not add files to the
// folder leave of them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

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
    std::vector<std::string> HostExport(const std::string& options,
                                        std::vector<std::string> before = {}) const {
        before.insert(before.end(), {YRT_HOST_PATH, "-script", folder.Path("scene.mel"), "-command",
                                     ExportCommand(Scene(), options)});
        return before;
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

TEST_F(Saves, AFailedSecondRenameLeavesBothFilesAsTheyWere) {
    SKIP_WITHOUT_KILLS();
    if (!std::filesystem::exists(kStrace)) GTEST_SKIP() << "strace is not installed";
    Program earlier(HostExport("-ascii=0;"));
    ASSERT_EQ(earlier.Wait(), 0);
    const std::string scene = folder.Read("out/scene.yrt");
    const std::string images = folder.Read("out/scene.ytt");
    for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        Program traced(HostExport(options, {kStrace, "-f", "-qq", "-e", "trace=rename", "-e",
                                            "inject=rename:error=EIO:when=2", "-o", folder.Path("calls")}));
        EXPECT_NE(traced.Wait(), 0);
        EXPECT_THAT(folder.Read("calls"), HasSubstr("(INJECTED)"));
        EXPECT_EQ(folder.Read("out/scene.yrt"), scene);
        EXPECT_EQ(folder.Read("out/scene.ytt"), images);
        EXPECT_THAT(Names("out"), ElementsAre("scene.yrt", "scene.ytt"));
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

}  // namespace
