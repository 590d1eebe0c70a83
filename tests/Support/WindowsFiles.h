#pragma once

// What Windows files have and POSIX's lack: attributes, and programs that hold a file so that no other may
// change it. Tests of them skip elsewhere.

#include <stdexcept>
#include <string>

#include "Support/Platform.h"

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>

#define SKIP_WITHOUT_WINDOWS_FILES()

inline std::wstring WideOf(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end())).wstring();
}

inline bool SetHidden(const std::string& path) {
    return SetFileAttributesW(WideOf(path).c_str(), FILE_ATTRIBUTE_HIDDEN);
}
inline bool IsHidden(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

/// The system's words for a sharing violation, without the full stop and line end.
inline std::string SharingViolationWords() {
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_SHARING_VIOLATION, 0, text, sizeof text, nullptr);
    std::string words = text;
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.'))
        words.pop_back();
    return words;
}

/// Holds the file open, as another program may, sharing it with no one.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path)
        : handle_(CreateFileW(WideOf(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
        if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + path);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    ~HeldOpen() { CloseHandle(handle_); }

private:
    HANDLE handle_;
};

#else

#define SKIP_WITHOUT_WINDOWS_FILES()                                                                    \
    if (kOnWindows) {                                                                                   \
    } else                                                                                              \
        GTEST_SKIP() << "POSIX files have no attributes, and no program holds one that others may not " \
                        "change"

inline bool SetHidden(const std::string& /*path*/) { throw std::logic_error("no attributes on POSIX"); }
inline bool IsHidden(const std::string& /*path*/) { throw std::logic_error("no attributes on POSIX"); }
inline std::string SharingViolationWords() { throw std::logic_error("no sharing violations on POSIX"); }

class HeldOpen {
public:
    explicit HeldOpen(const std::string& /*path*/) { throw std::logic_error("POSIX shares every open file"); }
};

#endif
