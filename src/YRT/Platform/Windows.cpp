#ifdef _WIN32

#include <YRT/Platform/Platform.h>
#include <utf/Wide.h>

#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <thread>

namespace YRT::Platform {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using HandlePtr = std::unique_ptr<void, HandleCloser>;

/// The UTF-16 form that the system's wide calls take.
std::wstring WidePath(const char* path) { return utf::ToWide(path); }

/// Opens whatever the path leads to, without the right to read or write it and without locking it.
HandlePtr OpenToInspect(const char* path) {
    const HANDLE handle =
        CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return HandlePtr(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::optional<std::uint64_t> SizeIfRegular(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION about{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &about) ||
        (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    return std::uint64_t{about.nFileSizeHigh} << 32 | about.nFileSizeLow;
}

XDateTime ToDateTime(const SYSTEMTIME& time) {
    return {time.wDay, time.wMonth, time.wYear, time.wHour, time.wMinute, time.wSecond};
}

std::string AskForName(decltype(&GetUserNameW) ask) {
    wchar_t name[kMaxNameLength + 1] = L"";
    DWORD size = std::size(name);
    return ask(name, &size) ? utf::ToUtf8(name) : "";
}

}  // namespace

std::string UserName() { return AskForName(GetUserNameW); }

std::string ComputerName() { return AskForName(GetComputerNameW); }

XDateTime LocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return ToDateTime(now);
}

std::string PrepareImportLogPath() { return "C:/YRTImportLog.log"; }

FilePtr OpenFile(const char* path, const char* mode) {
    return FilePtr(_wfopen(WidePath(path).c_str(), WidePath(mode).c_str()));
}

std::optional<XDateTime> FileWriteTime(const char* path) {
    const HandlePtr file = OpenToInspect(path);
    FILETIME written{};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!file || !GetFileTime(file.get(), nullptr, nullptr, &written) ||
        !FileTimeToSystemTime(&written, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    return ToDateTime(local);
}

std::optional<std::uint64_t> FileSize(const char* path) {
    const HandlePtr file = OpenToInspect(path);
    return file ? SizeIfRegular(file.get()) : std::nullopt;
}

std::optional<std::uint64_t> FileSize(std::FILE* file) {
    return SizeIfRegular(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

bool Seek(std::FILE* file, std::int64_t offset, int origin) { return _fseeki64(file, offset, origin) == 0; }

std::int64_t Tell(std::FILE* file) { return _ftelli64(file); }

FileKind KindOfFile(const char* path) {
    if (const HandlePtr file = OpenToInspect(path)) {
        return SizeIfRegular(file.get()) ? FileKind::kRegular : FileKind::kOther;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        SetLastError(error);
        return FileKind::kUnreadable;
    }
    // A link to a missing file has attributes of its own. It cannot be resolved, only written through.
    return GetFileAttributesW(WidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES ? FileKind::kMissing
                                                                                 : FileKind::kOther;
}

bool SameFile(const char* first, const char* second) {
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    const HandlePtr oneFile = OpenToInspect(first);
    const HandlePtr otherFile = OpenToInspect(second);
    return oneFile && otherFile && GetFileInformationByHandle(oneFile.get(), &one) &&
           GetFileInformationByHandle(otherFile.get(), &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// Only opening the file takes both its access list and other programs' locks into account.
bool CanWrite(const char* path) { return OpenFile(path, "r+b") != nullptr; }

std::string ResolveLinks(const char* path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;

    const HandlePtr file = OpenToInspect(path);
    wchar_t resolved[MAX_PATH] = L"";
    const DWORD length = file ? GetFinalPathNameByHandleW(file.get(), resolved, MAX_PATH, 0) : 0;
    return length > 0 && length < MAX_PATH ? utf::ToUtf8({resolved, length}) : path;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("/\\:") + 1); }

unsigned long ProcessId() { return GetCurrentProcessId(); }

unsigned ProcessorsAvailable() {
    DWORD_PTR allowed = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &allowed, &system) && allowed != 0)
        return static_cast<unsigned>(std::popcount(allowed));
    return std::max(std::thread::hardware_concurrency(), 1U);
}

bool ProcessRuns(unsigned long id) {
    const HandlePtr process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    return !GetExitCodeProcess(process.get(), &exitCode) || exitCode == STILL_ACTIVE;
}

std::string TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1] = L"";
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    std::string path = length > 0 && length <= MAX_PATH ? utf::ToUtf8(folder) : "C:/Windows/Temp/";
    if (path.find_last_of("/\\") + 1 != path.size()) path += '\\';
    return path;
}

// The file gets the access list that the folder gives new files; ReplaceFileW then gives it the target's.
FilePtr CreateReplacement(const char* path, const char* /*target*/, std::string* /*unkept*/) {
    const int descriptor =
        _wopen(WidePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;

    FilePtr file(_fdopen(descriptor, "wb"));
    if (!file) {
        _close(descriptor);
        _wunlink(WidePath(path).c_str());
    }
    return file;
}

bool RenameKeepsTarget(const char* target) {
    const HandlePtr file = OpenToInspect(target);
    BY_HANDLE_FILE_INFORMATION about{};
    return !file || !GetFileInformationByHandle(file.get(), &about) || about.nNumberOfLinks <= 1;
}

bool SyncFile(std::FILE* file) {
    return std::fflush(file) == 0 &&
           FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

bool Truncate(std::FILE* file, std::uint64_t size) {
    return std::fflush(file) == 0 && _chsize_s(_fileno(file), static_cast<__int64>(size)) == 0;
}

// There is no folder to sync. A rename with MOVEFILE_WRITE_THROUGH has reached the disk when it returns;
// ReplaceFileW offers no such promise, and after a power loss its target may be the earlier file.
FolderSync SyncFolder(const std::string& /*folder*/) { return FolderSync::kSynced; }

bool MoveOver(const char* path, const char* target, const char* aside) {
    const std::wstring from = WidePath(path);
    const std::wstring to = WidePath(target);
    const std::wstring earlier = aside ? WidePath(aside) : std::wstring();
    if (from.empty() || to.empty() || (aside && earlier.empty())) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return false;
    }
    constexpr DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (GetFileAttributesW(to.c_str()) == INVALID_FILE_ATTRIBUTES)
        return MoveFileExW(from.c_str(), to.c_str(), kMoveFlags);

    // Unlike a rename, this keeps the target's access list. Its attributes are set again for the systems
    // whose ReplaceFileW drops them: a hidden file stays hidden.
    constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = GetFileAttributesW(to.c_str()) & kKeptAttributes;
    if (ReplaceFileW(to.c_str(), from.c_str(), aside ? earlier.c_str() : nullptr, 0, nullptr, nullptr)) {
        const DWORD now = GetFileAttributesW(to.c_str());
        if (now != INVALID_FILE_ATTRIBUTES && (now & attributes) != attributes)
            SetFileAttributesW(to.c_str(), (now & ~FILE_ATTRIBUTE_NORMAL) | attributes);
        return true;
    }
    const DWORD failure = GetLastError();
    // The earlier file has gone to its second name, and the new one stayed where it was.
    if (failure == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && aside)
        MoveFileExW(earlier.c_str(), to.c_str(), kMoveFlags);
    SetLastError(failure);
    return false;
}

bool RemoveFile(const char* path) { return DeleteFileW(WidePath(path).c_str()); }

std::string LastFailure() {
    const DWORD failure = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        failure, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length > 0 ? utf::ToUtf8(text) : "system error " + std::to_string(failure);
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.'))
        words.pop_back();
    return words;
}

// The run-time library maps the system's error to an errno value, which loses what it does not know.
std::string WriteFailure() {
    if (GetLastError() != ERROR_SUCCESS) return LastFailure();
    return errno != 0 ? std::strerror(errno) : "the system gave no reason";
}

void UseTextLineEnds(std::FILE* file) { _setmode(_fileno(file), _O_TEXT); }

}  // namespace YRT::Platform

#endif
