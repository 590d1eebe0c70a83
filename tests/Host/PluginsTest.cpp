#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef far  // Other tests of the same unity file have variables of these names.
#undef near
#else
#include <dlfcn.h>
#include <sys/wait.h>
#endif

#include "Support/HostTest.h"
#include "host/App/Platform.h"

namespace {

#ifdef _WIN32

bool IsLibraryLoaded(const char* path) {
    return GetModuleHandleW(std::filesystem::absolute(path).c_str()) != nullptr;
}

/// The host's own library, found by a datum: a function's address can be the program's jump to it.
std::string HostLibrary() {
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&host::platform::kPluginExtension), &library);
    wchar_t name[MAX_PATH] = L"";
    GetModuleFileNameW(library, name, MAX_PATH);
    return ScratchFolder::Text(name);
}

// The shell is cmd.exe, which takes double quotes, drops the first and the last of a line, and gives the exit
// code as it is.
std::string Quote(const std::string& text) { return '"' + text + '"'; }
int RunProgram(const std::string& program, const std::string& arguments) {
    const std::string windowsPath = std::filesystem::absolute(program).make_preferred().string();
    return std::system(Quote(Quote(windowsPath) + arguments).c_str());
}

#else

bool IsLibraryLoaded(const char* path) { return dlopen(path, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

/// The host's own library, found by a function: the program keeps its own copies of the data that it uses.
std::string HostLibrary() {
    Dl_info library;
    return dladdr(reinterpret_cast<void*>(&host::ResetHost), &library) != 0 ? library.dli_fname : "";
}

std::string Quote(const std::string& text) { return '\'' + text + '\''; }
int RunProgram(const std::string& program, const std::string& arguments) {
    return WEXITSTATUS(std::system((Quote(program) + arguments).c_str()));
}

#endif

const std::string kPluginExtension = host::platform::kPluginExtension;

/// The test plug-in is built beside the tests, away from the plug-ins that ship, so only the search path
/// finds it by name, for these tests and for the host programs that they start.
const std::string kProbeFolder = std::filesystem::path(YRT_PROBE_PATH).parent_path().string();
const bool kProbeIsOnTheSearchPath = (SetVariable("MAYA_PLUG_IN_PATH", kProbeFolder), true);

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Plugins : public HostTest {
protected:
    Plugins() { Mel("loadPlugin probe; createNode transform -n a; createNode transform -n b"); }
};

TEST_F(Plugins, ACommandGetsItsFlagsAndObjectsOrTheSelection) {
    EXPECT_THAT(MelStrings("probe -t 12"), ElementsAre("1", "0.5", "b"));
    EXPECT_THAT(MelStrings("probe a -time 2sec b"), ElementsAre("2", "2", "a", "b"));
    EXPECT_THAT(MelStrings("probe -runMel \"probe a\""), ElementsAre("3", "0", "b"));
    for (const char* script : {"probe -x", "probe -t", "probe -t never", "probe nobody"}) {
        EXPECT_THAT(MelError(script), HasSubstr("probe: (kInvalidParameter)")) << script;
    }
    EXPECT_EQ(shown.errors.front(), "Invalid flag: -x");
}

TEST_F(Plugins, ATranslatorWritesAndReadsFiles) {
    const std::string path = Quoted(folder.Path("scene"));
    EXPECT_EQ(MelString("file -type Names -exportAll " + path), folder.Path("scene.names"));
    EXPECT_EQ(FromTextMode(folder.Read("scene.names")), "#plain\npersp\ntop\nfront\nside\na\nb\n");
    EXPECT_THAT(MelError("file -type Names -es " + path), HasSubstr("-force"));
    Mel("file -f -type Names -options \"-x=1\" -es " + path);
    EXPECT_EQ(FromTextMode(folder.Read("scene.names")), "#-x=1\nb\n");

    Mel("file -f -new; file -import " + Quoted(folder.Path("scene.names")));
    EXPECT_THAT(MelStrings("ls -type transform"), ElementsAre("persp", "top", "front", "side", "b"));
    const std::string empty = Quoted(folder.Write("empty.names", ""));
    EXPECT_THAT(MelError("file -import " + empty), HasSubstr("Unrecognized file type"));
    EXPECT_THAT(MelError("file -import -type Names " + empty), HasSubstr("Could not read"));
}

TEST_F(Plugins, UnloadingTakesAwayTheCodeAndAllItRegistered) {
    EXPECT_EQ(MelString("pluginInfo -q -apiVersion probe"), "700");
    EXPECT_NE(MelError("probe -runMel \"unloadPlugin probe\""), "");
    EXPECT_THAT(shown.errors, ElementsAre(HasSubstr("is in use")));

    Mel("unloadPlugin probe");
    EXPECT_FALSE(IsLibraryLoaded(YRT_PROBE_PATH));
    EXPECT_THAT(MelError("probe"), HasSubstr("Cannot find procedure"));
    EXPECT_THAT(MelError("file -type Names -ea x"), HasSubstr("Invalid file type"));
    EXPECT_THAT(MelStrings("loadPlugin " + Quoted(YRT_PROBE_PATH) + "; probe"), ElementsAre("1", "0", "b"));
}

TEST_F(Plugins, AFailedStartCanBeTriedAgain) {
    Mel("unloadPlugin probe");
    host::FailCall("MFnPlugin::registerFileTranslator", 0, 1);
    EXPECT_THAT(MelError("loadPlugin probe"), HasSubstr("initializePlugin of \"probe\" failed"));
    EXPECT_EQ(MelInt("pluginInfo -q -loaded probe"), 0);
    EXPECT_THAT(MelStrings("loadPlugin probe; pluginInfo -q -translator probe"), ElementsAre("Names"));
}

TEST_F(Plugins, ListsThoseThatAreLoaded) {
    const auto listed = [this] { return MelStrings("pluginInfo -q -listPlugins"); };
    EXPECT_THAT(listed(), testing::Contains("probe"));
    Mel("unloadPlugin probe");
    EXPECT_THAT(listed(), Not(testing::Contains("probe")));
    host::FailCall("MFnPlugin::registerFileTranslator", 0, 1);
    EXPECT_NE(MelError("loadPlugin probe"), "");
    EXPECT_THAT(listed(), Not(testing::Contains("probe"))) << "a plug-in whose start failed is not loaded";
    EXPECT_THAT(MelError("pluginInfo -q -vendor"), HasSubstr("-listPlugins"));
}

TEST_F(Plugins, OtherFilesAreRefused) {
    EXPECT_THAT(MelError("loadPlugin " + Quoted(HostLibrary())), HasSubstr("does not export MApiVersion"));
    EXPECT_THAT(MelError("loadPlugin " + Quoted(folder.Write("text" + kPluginExtension, "text"))),
                HasSubstr("cannot be opened"));
}

TEST_F(Plugins, AreFoundByNameInTheSearchPath) {
    const std::string file = "elsewhere" + kPluginExtension;
    std::filesystem::copy_file(YRT_PROBE_PATH, folder.Path(file));
    EXPECT_THAT(MelError("unloadPlugin probe; loadPlugin elsewhere"), HasSubstr("not found"));
    const std::string separators(2, host::platform::kPathListSeparator);
    SetVariable("MAYA_PLUG_IN_PATH", folder.Path("missing") + separators + folder.Root());
    EXPECT_EQ(MelError("loadPlugin elsewhere; probe; unloadPlugin elsewhere; loadPlugin " + file), "");
    SetVariable("MAYA_PLUG_IN_PATH", kProbeFolder);
    EXPECT_EQ(MelInt("pluginInfo -q -loaded elsewhere"), 1);
}

TEST(HostProgram, RunsItsArgumentsInOrderUpToTheFirstError) {
    const ScratchFolder folder;
    const std::string script =
        folder.Write("s.mel", "\xEF\xBB\xBFprint $x;\nwarning careful;\nif ($x > 1) getAttr a.b;");
    const struct {
        std::string arguments;
        int exitCode;
        testing::Matcher<std::string> out;
        std::string err;
    } cases[] = {
        {"-command " + Quote("$x = 1") + " -script " + script + " -command " +
             Quote("loadPlugin probe; print `probe`"),
         0, "11\n0\n", "Warning: careful\n"},
        {"-command " + Quote("$x = 2") + " -script " + script + " -command " + Quote("print 3"), 1, "2",
         "Error: " + script + " line 3: getAttr: "},
        {"-script " + folder.Root(), 1, "",
         kOnWindows ? "Could not open the script " + folder.Root() + ": Permission denied"  // as Windows says
                    : "Could not read the script " + folder.Root() + ": Is a directory"},
        {"-script " + folder.Path("missing.mel"), 1, "",
         "Could not open the script " + folder.Path("missing.mel") + ": No such file or directory"},
        {"-command " + Quote("print 1") + " >" + (kFullDevice ? kFullDevice : "/dev/full"), 1, "",
         "Cannot write to standard output"},
        {"-command " + Quote("print 1") + " -script", 1, "", "-script needs a value"},
        {"-command " + Quote("print 1") + " -help", 0, StartsWith("Usage: yrt-host"), ""},
        {"-h", 0, StartsWith("Usage: yrt-host"), ""},
        {"--help", 0, StartsWith("Usage: yrt-host"), ""},
        {"-command " + Quote("print 1") + " -verbose", 1, "", "Unknown option -verbose"},
        {"", 1, "", "There is nothing to run"},
    };
    for (const auto& [arguments, exitCode, out, err] : cases) {
        const std::string redirections = " >" + folder.Path("out") + " 2>" + folder.Path("err");
        if (arguments.find("/dev/full") != arguments.npos && !kFullDevice) continue;
        EXPECT_EQ(RunProgram(YRT_HOST_PATH, redirections + " " + arguments), exitCode) << arguments;
        EXPECT_THAT(FromTextMode(folder.Read("out")), out) << arguments;
        EXPECT_THAT(FromTextMode(folder.Read("err")), HasSubstr(err)) << arguments;
    }
}

}  // namespace
