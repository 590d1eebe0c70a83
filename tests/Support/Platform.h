#pragma once

// What tests do differently on Windows, and why.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <stdlib.h>

inline constexpr bool kOnWindows = true;
/// The value is UTF-8, which the narrow calls would take for the system's code page.
inline void SetVariable(const char* name, const std::string& value) {
    const auto wide = [](const std::string& text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
    };
    _wputenv_s(wide(name).c_str(), wide(value).c_str());
}
inline void UnsetVariable(const char* name) { _putenv_s(name, ""); }
/// Windows has no file on which every write fails as on a full disk, but Wine shows the devices of the system
/// that it runs on as drive Z.
inline const char* const kFullDevice = [] {
    std::error_code unknown;
    return std::filesystem::exists("Z:/dev/full", unknown) ? "Z:/dev/full" : nullptr;
}();
/// Cuts or lengthens an open file, which keeps its place.
inline bool ResizeOpenFile(std::FILE* file, long long size) { return _chsize_s(_fileno(file), size) == 0; }
/// What the system says of a write to it.
inline const char* const kFullDeviceWords = "There is not enough space on the disk";
#else
#include <unistd.h>

inline constexpr bool kOnWindows = false;
inline void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }
inline void UnsetVariable(const char* name) { unsetenv(name); }
inline const char* const kFullDevice = "/dev/full";
inline bool ResizeOpenFile(std::FILE* file, long long size) { return ftruncate(fileno(file), size) == 0; }
inline const char* const kFullDeviceWords = "No space left on device";
#endif

/// What a stream in text mode wrote, with "\n" for its line ends. The exporter's stream and the importer's
/// log are such streams, as they have always been, so on Windows their lines end in CR LF.
inline std::string FromTextMode(const std::string& text) {
    if (!kOnWindows) return text;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') plain += text[i];
    }
    return plain;
}

/// Symbolic links on Windows need a right that tests do not have.
#define SKIP_WITHOUT_SYMBOLIC_LINKS() SKIP_ON_WINDOWS("symbolic links need a right that tests lack")

/// For a test that needs what Windows does not have, and says what that is.
#define SKIP_ON_WINDOWS(reason) \
    if (!kOnWindows) {          \
    } else                      \
        GTEST_SKIP() << (reason)
