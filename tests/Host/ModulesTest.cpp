// Where the stand-in finds plug-ins, scripts and preferences: the search paths, Maya's modules and the
// current folder.

#include <optional>

#include "Support/HostTest.h"
#include "Support/Platform.h"
#include "host/App/Platform.h"
#include "host/App/Plugins.h"
#include "host/App/Settings.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// Sets an environment variable, or unsets it, for as long as it lives.
class VariableSetting {
public:
    VariableSetting(const char* name, const std::optional<std::string>& value)
        : name_(name), earlier_(host::platform::Variable(name)) {
        Set(value);
    }
    VariableSetting(const VariableSetting&) = delete;
    VariableSetting& operator=(const VariableSetting&) = delete;
    ~VariableSetting() { Set(earlier_); }

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            SetVariable(name_, *value);
        } else {
            UnsetVariable(name_);
        }
    }

    const char* name_;
    std::optional<std::string> earlier_;
};

const std::string kLibraryEnd = host::platform::kPluginExtension;
/// Neither is ASCII: the host reads one from a file, the other from an environment variable.
const std::string kModuleName = "m\u00FCdule";
const std::string kModuleFiles = "m\u00F6ds";

class Modules : public HostTest {
protected:
    /// A module folder in a folder whose name is not ASCII, holding a copy of the test plug-in.
    Modules() : moduleFolder(folder.Path(kModuleName)) {
        std::filesystem::create_directories(ScratchFolder::ToPath(moduleFolder + "/plug-ins"));
        std::filesystem::create_directories(ScratchFolder::ToPath(moduleFolder + "/scripts"));
        std::filesystem::copy_file(YRT_PROBE_PATH,
                                   ScratchFolder::ToPath(moduleFolder + "/plug-ins/probe" + kLibraryEnd));
        std::filesystem::create_directories(ScratchFolder::ToPath(folder.Path(kModuleFiles)));
    }

    std::string moduleFolder;
    const VariableSetting noSearchPath{"MAYA_PLUG_IN_PATH", std::nullopt};
    const VariableSetting modulePath{
        "MAYA_MODULE_PATH",
        folder.Path("missing") + host::platform::kPathListSeparator + folder.Path(kModuleFiles)};
};

TEST_F(Modules, ALineOfAModuleFileJoinsItsPluginsToTheSearchPath) {
    const std::string plugin = moduleFolder + "/plug-ins/probe" + kLibraryEnd;
    const struct {
        const char* file;
        std::string text;
        bool found;
    } cases[] = {
        {"probe.mod", "+ Probe 1.0 " + moduleFolder + "\n", true},
        {"probe.mod", "# a comment\r\n+ Probe 1.0 " + moduleFolder + "\r\n", true},
        {"probe.txt", "+ Probe 1.0 " + moduleFolder + "\n", false},        // not a module file
        {"probe.mod", "- Probe 1.0 " + moduleFolder + "\n", false},        // switched off
        {"probe.mod", "+ Probe 1.0 ../" + kModuleName + "\n", false},      // not absolute
        {"probe.mod", "+ Probe 1.0 " + moduleFolder + " extra\n", false},  // a folder with a blank
        {"probe.mod", "+ Probe " + moduleFolder + "\n", false},            // no version
    };
    for (const auto& [file, text, found] : cases) {
        std::filesystem::remove_all(ScratchFolder::ToPath(folder.Path(kModuleFiles)));
        std::filesystem::create_directories(ScratchFolder::ToPath(folder.Path(kModuleFiles)));
        folder.Write(kModuleFiles + "/" + file, text);
        if (found) {
            EXPECT_EQ(MelError("loadPlugin probe"), "") << text;
            EXPECT_EQ(MelString("pluginInfo -q -path probe"), plugin) << text;
            Mel("unloadPlugin probe");
        } else {
            EXPECT_THAT(MelError("loadPlugin probe"), HasSubstr("not found")) << text;
        }
    }
}

TEST_F(Modules, TheSearchPathComesBeforeTheModulesAndAScriptIsFoundByItsName) {
    folder.Write(kModuleFiles + "/probe.mod", "+ Probe 1.0 " + moduleFolder + "\n");
    const VariableSetting searchPath{"MAYA_PLUG_IN_PATH",
                                     std::filesystem::path(YRT_PROBE_PATH).parent_path().string()};
    EXPECT_EQ(MelString("loadPlugin probe; pluginInfo -q -path probe"),
              ScratchFolder::Text(std::filesystem::absolute(YRT_PROBE_PATH)));

    folder.Write(kModuleName + "/scripts/greet.mel", "global proc string greet() { return \"hello\"; }\n");
    EXPECT_EQ(MelString("source greet; greet"), "hello");
    EXPECT_EQ(MelString("source \"greet.mel\"; greet"), "hello");
    const VariableSetting scriptPath{"MAYA_SCRIPT_PATH", folder.Root()};
    folder.Write("greet.mel", "global proc string greet() { return \"first\"; }\n");
    EXPECT_EQ(MelString("source greet; greet"), "first");
}

TEST_F(Modules, APathCountsFromTheCurrentFolderAndNamesAreComparedAsTheSystemDoes) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ScratchFolder::ToPath(moduleFolder));
    EXPECT_EQ(MelError("loadPlugin \"plug-ins/probe\""), "");
    std::filesystem::current_path(previous);
    EXPECT_EQ(MelString("pluginInfo -q -path probe"), moduleFolder + "/plug-ins/probe" + kLibraryEnd);

    // Windows takes "PROBE" for the file that is loaded already; elsewhere there is no such file.
    if (kOnWindows) {
        EXPECT_EQ(MelStrings("loadPlugin PROBE"), std::vector<std::string>{"probe"});
        EXPECT_EQ(host::AllPlugins().size(), 1u);
        EXPECT_EQ(MelInt("pluginInfo -q -loaded PROBE"), 1);
    } else {
        EXPECT_THAT(MelError("loadPlugin PROBE"), HasSubstr("not found"));
        EXPECT_EQ(MelInt("pluginInfo -q -loaded PROBE"), 0);
    }
}

TEST(Preferences, AreInTheVersionsFolderOfMayasOwn) {
    const std::string application =
        ScratchFolder::Text(std::filesystem::temp_directory_path() / ScratchFolder::ToPath("m\u00FCller"));
    {
        const VariableSetting variable{"MAYA_APP_DIR", application + (kOnWindows ? "\\" : "/")};
        EXPECT_EQ(host::PreferencesFolder(), application + "/2010/prefs/");
    }
    const VariableSetting unset{"MAYA_APP_DIR", std::nullopt};
    ASSERT_NE(host::platform::UserFolder(), "");
    EXPECT_EQ(host::PreferencesFolder(), host::platform::UserFolder() + "/maya/2010/prefs/");
    EXPECT_THAT(host::platform::UserFolder(), testing::Not(EndsWith("/")));
}

}  // namespace
