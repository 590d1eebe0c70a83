#pragma once

#include <YRT/YRT.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Support/HostTest.h"
#include "System/SceneComparer.h"

/// A test of the plug-ins and the library together. It works in its `folder`, where the examples find
/// examples/ and write out/.
class SystemTest : public HostTest {
protected:
    SystemTest() {
        HoldImportLog();
        SetVariable("XDG_STATE_HOME", folder.Path("state"));
        if (kOnWindows) {  // where a symbolic link needs a right that tests lack
            std::filesystem::copy(YRT_SOURCE_DIR "/examples", folder.Path("examples"),
                                  std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directory_symlink(YRT_SOURCE_DIR "/examples", folder.Path("examples"));
        }
        std::filesystem::current_path(folder.Root());
        YRT::RegisterTypes();
    }
    ~SystemTest() override {
        YRT::UnregisterTypes();
        std::filesystem::current_path(previousFolder_);
    }

    /// What character.mel exports with.
    static inline const std::string kCharacterOptions = "-animTakeOptions=3;-luaext=examples/yrtOptions.lua;";

    void RunExample(const std::string& name) { Mel("source \"examples/" + name + ".mel\""); }
    void LoadPlugins() { Mel("loadPlugin sceneout scenein"); }

    static std::string ExportCommand(const std::string& path, const std::string& options) {
        return "file -force -type \"YRT Export\" -options " + Quoted("-selective=0;" + options) +
               " -exportAll " + Quoted(path);
    }
    void Export(const std::string& path, const std::string& options = "") {
        Mel(ExportCommand(path, options));
    }
    void Import(const std::string& path) { Mel("file -import -type \"YRT Import\" " + Quoted(path)); }
    /// An empty scene with the range that the examples animate.
    void NewScene() { Mel("file -force -new; playbackOptions -min 0 -max 24; currentTime 0"); }

    /// Throws when the file does not load.
    static std::unique_ptr<YRT::XModel> Load(const std::string& path) {
        auto model = std::make_unique<YRT::XModel>();
        if (model->Load(path) != YRT::kSuccess) throw std::runtime_error(path + " does not load");
        return model;
    }
    static testing::AssertionResult FileCameBack(const std::string& first, const std::string& second) {
        return CameBack(*Load(first), *Load(second)) << "\nbetween " << first << " and " << second;
    }

private:
    std::filesystem::path previousFolder_ = std::filesystem::current_path();
};
