#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the host asks of the operating system. Posix.cpp and Windows.cpp are its two sides. Text is UTF-8.
namespace host::platform {

/// What the file name of a plug-in ends in, when a script names it without one.
extern const char* const kPluginExtension;
/// Between the folders of a search path such as MAYA_PLUG_IN_PATH.
extern const char kPathListSeparator;

/// The folder that holds the running program; empty when the system does not say.
std::filesystem::path ProgramFolder();
/// The user's own folder, under which Maya keeps its preferences: the home folder, or on Windows the
/// documents folder wherever the user has moved it. Empty when there is none.
std::string UserFolder();
/// An environment variable, or nothing when it is not set.
std::optional<std::string> Variable(const char* name);
/// A plug-in's name as the system compares file names: without regard to case on Windows.
std::string ComparableName(const std::string& name);

/// Opens a shared library, given by its absolute path, with all that it needs; Windows looks for those in the
/// library's own folder first. Gives null, and the system's reason in `error`, when that fails; the system
/// shows nothing of it.
void* OpenLibrary(const std::filesystem::path& file, std::string& error);
/// Null when the library does not export the name.
void* FindSymbol(void* library, const char* name);
void CloseLibrary(void* library);

/// The program's arguments after its own name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace host::platform
