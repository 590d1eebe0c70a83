#pragma once

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

/// On Windows every importer keeps its log in one place, which test programs that run side by side share. Any
/// number of them may have an importer loaded while none reads the log; one that reads it has it to itself.
/// A program that ends lets go of what it holds.
class ImportLogLock {
public:
    enum Use { kWrite, kRead };

    explicit ImportLogLock(Use use) {
        // The gate keeps new writers out while a reader waits for those that are there to finish.
        const int gate = Open(L"gate", _O_RDWR, _SH_DENYRW);
        // Writers let others read the file and keep them from writing it; a reader asks to write it.
        file_ = use == kRead ? Open(L"lock", _O_RDWR, _SH_DENYRW) : Open(L"lock", _O_RDONLY, _SH_DENYWR);
        _close(gate);
    }
    ImportLogLock(const ImportLogLock&) = delete;
    ImportLogLock& operator=(const ImportLogLock&) = delete;
    ~ImportLogLock() { _close(file_); }

private:
    /// Waits for as long as the sharing of others' opening forbids this one.
    static int Open(const wchar_t* name, int access, int sharing) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / (std::wstring(L"yrt-import-log-") + name);
        int file = -1;
        while (_wsopen_s(&file, path.c_str(), _O_CREAT | access, sharing, _S_IREAD | _S_IWRITE) != 0) {
            if (errno != EACCES) throw std::system_error(errno, std::generic_category(), path.string());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return file;
    }

    int file_ = -1;
};

#else

/// Elsewhere each test has a log of its own, in the state folder that it names.
class ImportLogLock {
public:
    enum Use { kWrite, kRead };
    explicit ImportLogLock(Use /*use*/) {}
};

#endif
