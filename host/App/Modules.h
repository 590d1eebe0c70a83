#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// A module as a line "+ NAME VERSION PATH" of a module file describes it.
struct Module {
    std::string name, version;
    std::filesystem::path folder;
};

/// The modules described by the ".mod" files in the folders of MAYA_MODULE_PATH, in the order of the folders
/// and, within one, of the files' names. A line whose folder is not absolute, or that has more or fewer
/// fields (as a folder with a blank would give), describes no module.
std::vector<Module> InstalledModules();

/// The folders of a search path such as MAYA_PLUG_IN_PATH, and after them `subfolder` of every module, as
/// Maya joins a module's plug-ins/ and scripts/ to its paths.
std::vector<std::filesystem::path> SearchPath(const char* variable, const char* subfolder);

}  // namespace host
