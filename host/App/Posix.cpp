#ifndef _WIN32

#include <dlfcn.h>

#include <cstdlib>

#include "host/App/Platform.h"

namespace host::platform {

const char* const kPluginExtension = ".so";
const char kPathListSeparator = ':';

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::string UserFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string ComparableName(const std::string& name) { return name; }

void* OpenLibrary(const std::filesystem::path& file, std::string& error) {
    // Local, so that two plug-ins' copies of the same library stay apart.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) error = dlerror();
    return library;
}

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) { dlclose(library); }

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0), argv + argc}; }

}  // namespace host::platform

#endif
