#include <dlfcn.h>
#include <sys/wait.h>

#include "Support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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
    EXPECT_EQ(folder.Read("scene.names"), "#plain\na\nb\n");
    EXPECT_THAT(MelError("file -type Names -es " + path), HasSubstr("-force"));
    Mel("file -f -type Names -options \"-x=1\" -es " + path);
    EXPECT_EQ(folder.Read("scene.names"), "#-x=1\nb\n");

    Mel("file -f -new; file -import " + Quoted(folder.Path("scene.names")));
    EXPECT_THAT(MelStrings("ls -type transform"), ElementsAre("b"));
    const std::string empty = Quoted(folder.Write("empty.names", ""));
    EXPECT_THAT(MelError("file -import " + empty), HasSubstr("Unrecognized file type"));
    EXPECT_THAT(MelError("file -import -type Names " + empty), HasSubstr("Could not read"));
}

TEST_F(Plugins, UnloadingTakesAwayTheCodeAndAllItRegistered) {
    EXPECT_EQ(MelString("pluginInfo -q -apiVersion probe"), "700");
    EXPECT_NE(MelError("probe -runMel \"unloadPlugin probe\""), "");
    EXPECT_THAT(shown.errors, ElementsAre(HasSubstr("is in use")));

    Mel("unloadPlugin probe");
    EXPECT_EQ(dlopen(YRT_PROBE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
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

TEST_F(Plugins, OtherFilesAreRefused) {
    Dl_info hostLibrary;
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&host::ResetHost), &hostLibrary), 0);
    EXPECT_THAT(MelError("loadPlugin " + Quoted(hostLibrary.dli_fname)),
                HasSubstr("does not export MApiVersion"));
    EXPECT_THAT(MelError("loadPlugin " + Quoted(folder.Write("text.so", "text"))),
                HasSubstr("cannot be opened"));
}

TEST_F(Plugins, AreFoundByNameInTheSearchPath) {
    std::filesystem::copy_file(YRT_PROBE_PATH, folder.Path("elsewhere.so"));
    EXPECT_THAT(MelError("unloadPlugin probe; loadPlugin elsewhere"), HasSubstr("not found"));
    setenv("MAYA_PLUG_IN_PATH", (folder.Path("missing") + "::" + folder.Root()).c_str(), 1);
    EXPECT_EQ(MelError("loadPlugin elsewhere; probe; unloadPlugin elsewhere; loadPlugin elsewhere.so"), "");
    unsetenv("MAYA_PLUG_IN_PATH");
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
        {"-command '$x = 1' -script " + script + " -command 'loadPlugin probe; print `probe`'", 0, "11\n0\n",
         "Warning: careful\n"},
        {"-command '$x = 2' -script " + script + " -command 'print 3'", 1, "2",
         "Error: " + script + " line 3: getAttr: "},
        {"-script " + folder.Root(), 1, "",
         "Could not read the script " + folder.Root() + ": Is a directory"},
        {"-script " + folder.Path("missing.mel"), 1, "",
         "Could not open the script " + folder.Path("missing.mel") + ": No such file or directory"},
        {"-command 'print 1' >/dev/full", 1, "", "Cannot write to standard output"},
        {"-command 'print 1' -script", 1, "", "-script needs a value"},
        {"-command 'print 1' -help", 0, StartsWith("Usage: yrt-host"), ""},
        {"-h", 0, StartsWith("Usage: yrt-host"), ""},
        {"--help", 0, StartsWith("Usage: yrt-host"), ""},
        {"-command 'print 1' -verbose", 1, "", "Unknown option -verbose"},
        {"", 1, "", "There is nothing to run"},
    };
    for (const auto& [arguments, exitCode, out, err] : cases) {
        const std::string redirections = " >" + folder.Path("out") + " 2>" + folder.Path("err");
        const int status = std::system(("'" YRT_HOST_PATH "'" + redirections + " " + arguments).c_str());
        EXPECT_EQ(WEXITSTATUS(status), exitCode) << arguments;
        EXPECT_THAT(folder.Read("out"), out) << arguments;
        EXPECT_THAT(folder.Read("err"), HasSubstr(err)) << arguments;
    }
}

}  // namespace
