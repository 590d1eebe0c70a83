#pragma once

#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef far  // Tests have variables of these names.
#undef near
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

/// A named pipe that nobody writes to, for as long as the object lives.
class NamedPipe {
public:
    /// Made where `path` says. Windows keeps its pipes apart from the folders of files, so there only the
    /// file part of `path` counts.
    explicit NamedPipe(const std::string& path);
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    ~NamedPipe();

    /// Empty when the pipe could not be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
#ifdef _WIN32
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#endif
};

#ifdef _WIN32

inline NamedPipe::NamedPipe(const std::string& path) {
    // Pipes are named for the whole machine, and tests run side by side.
    const std::string name = "\\\\.\\pipe\\" + std::to_string(GetCurrentProcessId()) + '-' +
                             path.substr(path.find_last_of("/\\") + 1);
    handle_ =
        CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    if (handle_ != INVALID_HANDLE_VALUE) path_ = name;
}

inline NamedPipe::~NamedPipe() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

#else

inline NamedPipe::NamedPipe(const std::string& path) {
    if (mkfifo(path.c_str(), 0600) == 0) path_ = path;
}

inline NamedPipe::~NamedPipe() {
    if (!path_.empty()) unlink(path_.c_str());
}

#endif
