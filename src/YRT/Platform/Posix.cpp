#ifndef _WIN32

#include <YRT/Platform/Platform.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>

namespace YRT::Platform {
namespace {

std::string NameIfItFits(const char* name) { return std::strlen(name) <= kMaxNameLength ? name : ""; }

XDateTime ToLocalTime(std::time_t time) {
    constexpr int kFirstYear = 1900;
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + kFirstYear,
            local.tm_hour, local.tm_min,     local.tm_sec};
}

std::optional<std::uint64_t> SizeIfRegular(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

/// A relative path in these variables counts as none.
std::filesystem::path StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return state;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/state";
    return {};
}

std::string Octal(mode_t mode) {
    char text[8] = "";
    std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(mode & (S_IRWXU | S_IRWXG | S_IRWXO)));
    return text;
}

/// As far as this user and this file system allow: a save does not fail over it. Gives the permissions that
/// the file has, when they are not the original's, and why; empty when they are.
std::string AdoptOwnerAndMode(int file, const struct stat& original) {
    constexpr auto kSameOwner = static_cast<uid_t>(-1);
    for (const uid_t owner : {original.st_uid, kSameOwner}) {
        if (fchown(file, owner, original.st_gid) == 0) break;
    }
    const mode_t mode = original.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    if (fchmod(file, mode) == 0) return {};
    const std::string why = std::strerror(errno);
    struct stat now {};
    const std::string has = fstat(file, &now) == 0 ? Octal(now.st_mode) : "unknown";
    return "it has the permissions " + has + ", not its earlier file's " + Octal(mode) + ": " + why;
}

/// A new file `to` with the bytes of `from`, synced. Nothing is left of it on failure.
bool CopyFile(const char* from, const char* to) {
    const int source = open(from, O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    const int copy = open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool copied = copy >= 0;
    char buffer[1 << 16];
    for (ssize_t length = 0; copied && (length = read(source, buffer, sizeof buffer)) != 0;) {
        copied = length > 0 && write(copy, buffer, static_cast<std::size_t>(length)) == length;
    }
    copied = copied && fsync(copy) == 0;
    const int failure = errno;
    close(source);
    if (copy >= 0) {
        close(copy);
        if (!copied) unlink(to);
    }
    errno = failure;
    return copied;
}

}  // namespace

std::string UserName() {
    constexpr std::size_t kEntrySize = 16384;
    char storage[kEntrySize];
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(geteuid(), &entry, storage, sizeof storage, &found);
    return found ? NameIfItFits(found->pw_name) : "";
}

std::string ComputerName() {
    char name[kMaxNameLength + 2] = "";  // One character more shows a name that was cut.
    return gethostname(name, sizeof name - 1) == 0 ? NameIfItFits(name) : "";
}

XDateTime LocalTime() { return ToLocalTime(std::time(nullptr)); }

std::string PrepareImportLogPath() {
    const std::filesystem::path folder = StateFolder();
    if (folder.empty()) return {};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / "YRTImportLog.log";
}

FilePtr OpenFile(const char* path, const char* mode) { return FilePtr(std::fopen(path, mode)); }

std::optional<XDateTime> FileWriteTime(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0) return std::nullopt;
    return ToLocalTime(status.st_mtime);
}

std::optional<std::uint64_t> FileSize(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 ? SizeIfRegular(status) : std::nullopt;
}

std::optional<std::uint64_t> FileSize(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 ? SizeIfRegular(status) : std::nullopt;
}

bool Seek(std::FILE* file, std::int64_t offset, int origin) { return fseeko(file, offset, origin) == 0; }

std::int64_t Tell(std::FILE* file) { return ftello(file); }

FileKind KindOfFile(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0) return errno == ENOENT ? FileKind::kMissing : FileKind::kUnreadable;
    return S_ISREG(status.st_mode) ? FileKind::kRegular : FileKind::kOther;
}

bool SameFile(const char* first, const char* second) {
    struct stat one {};
    struct stat other {};
    return stat(first, &one) == 0 && stat(second, &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

bool CanWrite(const char* path) { return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0; }

std::string ResolveLinks(const char* path) {
    // Link by link, because the last one may name a file that does not exist yet.
    constexpr int kMaxLinks = 40;
    std::filesystem::path resolved = path;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::error_code noLink;
        const std::filesystem::path next = std::filesystem::read_symlink(resolved, noLink);
        if (noLink) break;
        resolved = resolved.parent_path() / next;
    }
    return resolved;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

unsigned ProcessorsAvailable() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::max(std::thread::hardware_concurrency(), 1U);
}

bool ProcessRuns(unsigned long id) {
    const auto process = static_cast<pid_t>(id);
    if (process <= 0 || static_cast<unsigned long>(process) != id) return false;
    return kill(process, 0) == 0 || errno == EPERM;
}

std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    std::string path = folder && *folder == '/' ? folder : "/tmp";
    if (!path.ends_with('/')) path += '/';
    return path;
}

FilePtr CreateReplacement(const char* path, const char* target, std::string* unkept) {
    constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
    constexpr mode_t kAsUmaskAllows = kPrivate | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

    struct stat original {};
    const bool replaces = stat(target, &original) == 0;
    const int descriptor =
        open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? kPrivate : kAsUmaskAllows);
    if (descriptor < 0) return nullptr;
    if (replaces) {
        std::string refused = AdoptOwnerAndMode(descriptor, original);
        if (unkept) *unkept = std::move(refused);
    }

    FilePtr file(fdopen(descriptor, "wb"));
    if (!file) {
        close(descriptor);
        unlink(path);
    }
    return file;
}

bool RenameKeepsTarget(const char* target) {
    struct stat status {};
    if (stat(target, &status) != 0) return true;
    // The superuser gives a new file any owner; anyone else only their own.
    return status.st_nlink == 1 && (status.st_uid == geteuid() || geteuid() == 0);
}

bool SyncFile(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool Truncate(std::FILE* file, std::uint64_t size) {
    return std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

FolderSync SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return FolderSync::kFailed;
    // Linux answers EINVAL for what cannot be synced; some network and user-space file systems ENOTSUP.
    FolderSync result = FolderSync::kSynced;
    if (fsync(descriptor) != 0)
        result = errno == EINVAL || errno == ENOTSUP ? FolderSync::kUnsupported : FolderSync::kFailed;
    const int failure = errno;
    close(descriptor);
    errno = failure;
    return result;
}

bool MoveOver(const char* path, const char* target, const char* aside) {
    // A second name for the earlier file, which the rename then leaves it under, or else a copy of it.
    if (aside && link(target, aside) != 0 && errno != ENOENT && !CopyFile(target, aside)) return false;
    if (std::rename(path, target) == 0) return true;
    const int failure = errno;
    if (aside) unlink(aside);
    errno = failure;
    return false;
}

bool RemoveFile(const char* path) { return unlink(path) == 0; }

std::string LastFailure() { return std::strerror(errno); }

std::string WriteFailure() { return errno != 0 ? std::strerror(errno) : "the system gave no reason"; }

void UseTextLineEnds(std::FILE* /*file*/) {}

}  // namespace YRT::Platform

#endif
