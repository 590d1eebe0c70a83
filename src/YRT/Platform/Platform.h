#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace YRT {

/// A local time, in the order of the binary INFO record. Day and month count from 1; the year is in full.
struct XDateTime {
    std::int32_t day = 0, month = 0, year = 0;
    std::int32_t hour = 0, minute = 0, second = 0;

    friend constexpr bool operator==(const XDateTime&, const XDateTime&) = default;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// All that the library asks of the operating system. Posix.cpp and Windows.cpp are its two sides.
namespace Platform {

// The machine

inline constexpr std::size_t kMaxNameLength = 127;

/// Empty when the system gives no name, or one longer than `kMaxNameLength`.
std::string UserName();
std::string ComputerName();

XDateTime LocalTime();

/// Where the importer keeps its log. Makes the folder when it is missing; empty when there is no such place.
std::string PrepareImportLogPath();

// Files. Paths are UTF-8 on every system. Every function that takes a path follows symbolic links, except
// `MoveOver`.

/// `std::fopen` with an owner.
FilePtr OpenFile(const char* path, const char* mode);

std::optional<XDateTime> FileWriteTime(const char* path);
/// Nothing for what is no regular file.
std::optional<std::uint64_t> FileSize(const char* path);
std::optional<std::uint64_t> FileSize(std::FILE* file);

/// `std::fseek` and `std::ftell` for files of any size. `Tell` gives -1 on failure.
bool Seek(std::FILE* file, std::int64_t offset, int origin = SEEK_SET);
std::int64_t Tell(std::FILE* file);

// The steps of replacing a file

/// `kUnreadable`: the path's status cannot be read for a reason other than its absence, which `LastFailure`
/// then gives.
enum class FileKind { kMissing, kRegular, kOther, kUnreadable };

FileKind KindOfFile(const char* path);
/// Whether both paths lead to one file.
bool SameFile(const char* first, const char* second);
bool CanWrite(const char* path);
/// The path that is left when `path` is followed through every symbolic link.
std::string ResolveLinks(const char* path);
/// The folder part of a path with its last separator; empty for a bare name.
std::string FolderOf(const std::string& path);
unsigned long ProcessId();
/// The processors that this process may run on at once: those that the system lets it use where the system
/// tells them, else all of them, and 1 at least.
unsigned ProcessorsAvailable();
/// Whether a process of this id may still run. A process that this user may not see counts as running.
bool ProcessRuns(unsigned long id);
/// The system's folder for temporary files, with its last separator.
std::string TemporaryFolder();

/// Creates a file for binary writing that is to take the place of `target`, with its permissions if it
/// exists. On failure `errno` tells why; it is `EEXIST` when the name is taken. Where the system refuses the
/// target's permissions, `unkept` (when not null) says which the new file has instead, and why.
FilePtr CreateReplacement(const char* path, const char* target, std::string* unkept = nullptr);
/// Whether a file with another name, once renamed to `target`, would be what `target` is now to everyone
/// else: not when the target has other names (hard links), or belongs to an owner that this user cannot give
/// a file.
bool RenameKeepsTarget(const char* target);
/// Flushes the stream and has the system put what it holds on the disk.
bool SyncFile(std::FILE* file);
/// Flushes the stream and makes its file `size` bytes long.
bool Truncate(std::FILE* file, std::uint64_t size);
enum class FolderSync {
    kSynced,
    /// The file system cannot sync folders, and said so; `LastFailure` gives its words.
    kUnsupported,
    kFailed,
};
/// Has the system put the folder's names on the disk, after a rename in it. Nothing on systems whose renames
/// are written through.
FolderSync SyncFolder(const std::string& folder);
/// Gives a closed file the name `target`, replacing what has that name now, which is then at `aside` when
/// that is not null and the target existed. The target's attributes and access list stay where the system
/// keeps them.
bool MoveOver(const char* path, const char* target, const char* aside = nullptr);
bool RemoveFile(const char* path);
/// The system's words for why its last call failed.
std::string LastFailure();
/// The system's words for why a write or flush of a C stream that has just failed did, such as "No space left
/// on device". Call it before anything else that may fail.
std::string WriteFailure();
/// Makes a stream that was opened for binary writing end its lines as this system's text files do.
void UseTextLineEnds(std::FILE* file);

}  // namespace Platform
}  // namespace YRT
