#include "host/App/Modules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/App/Paths.h"
#include "host/App/Platform.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FoldersOf(const char* variable) {
    std::vector<fs::path> folders;
    std::istringstream list(platform::Variable(variable).value_or(""));
    for (std::string folder; std::getline(list, folder, platform::kPathListSeparator);) {
        if (!folder.empty()) folders.push_back(PathOf(folder));
    }
    return folders;
}

/// The module that a line describes, if it does.
bool ReadModuleLine(const std::string& line, Module& module) {
    std::istringstream fields(line);
    std::string plus, folder, extra;
    if (!(fields >> plus >> module.name >> module.version >> folder) || plus != "+" || fields >> extra)
        return false;
    module.folder = PathOf(folder);
    // A folder from the root of the current drive is as good as one with the drive.
    return module.folder.has_root_directory();
}

void ReadModuleFile(const fs::path& file, std::vector<Module>& modules) {
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        if (Module module; ReadModuleLine(line, module)) modules.push_back(std::move(module));
    }
}

}  // namespace

std::vector<Module> InstalledModules() {
    std::vector<Module> modules;
    for (const fs::path& folder : FoldersOf("MAYA_MODULE_PATH")) {
        std::error_code error;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".mod" && entry.is_regular_file(error))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) ReadModuleFile(file, modules);
    }
    return modules;
}

std::vector<fs::path> SearchPath(const char* variable, const char* subfolder) {
    std::vector<fs::path> folders = FoldersOf(variable);
    for (const Module& module : InstalledModules()) folders.push_back(module.folder / subfolder);
    return folders;
}

}  // namespace host
