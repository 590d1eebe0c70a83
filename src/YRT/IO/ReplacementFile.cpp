#include <YRT/IO/ReplacementFile.h>

#include <YRT/Core/Logger.h>
#include <utf/Paths.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace YRT {
namespace {

/// What is being written.
constexpr std::string_view kSuffix = ".tmp";
/// The target's earlier file, under a second name while a commit runs.
constexpr std::string_view kAsideSuffix = ".old";
/// The target's earlier file while a copy runs over it.
constexpr std::string_view kKeptSuffix = ".kept";
/// What a copy writes over the target, for as long as the earlier file is kept: a later replacement tells by
/// it a target that the copy left whole from one that it left cut.
constexpr std::string_view kWrittenSuffix = ".written";
/// What the files in the system's temporary folder are named after, in place of a target.
constexpr std::string_view kSharedStem = "yrt";
/// How many names a temporary file tries before it gives up.
constexpr int kMaxAttempts = 1000;
/// As much of a target's name as the name of what a copy keeps of it shows.
constexpr std::size_t kKeptNameLength = 64;

std::string NameOf(const std::string& path) { return path.substr(Platform::FolderOf(path).size()); }

/// ".scene.yrt.4711-0.tmp" for the first file of process 4711 that replaces scene.yrt.
std::string TemporaryName(std::string_view stem, unsigned long process, int attempt,
                          std::string_view suffix = kSuffix) {
    return '.' + std::string(stem) + '.' + std::to_string(process) + '-' + std::to_string(attempt) +
           std::string(suffix);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The process in a name that is `start`, digits and `end`, or 0 for any other name.
unsigned long ProcessBetween(std::string_view name, std::string_view start, std::string_view end) {
    if (name.size() <= start.size() + end.size() || !name.starts_with(start) || !name.ends_with(end))
        return 0;
    const std::string_view process = name.substr(start.size(), name.size() - start.size() - end.size());
    if (!AllDigits(process) || process.size() > std::numeric_limits<unsigned long>::digits10) return 0;
    return std::stoul(std::string(process));
}

/// The process that a name of `TemporaryName` for this stem and suffix gives, or 0 for any other name.
unsigned long ProcessOf(std::string_view name, std::string_view stem, std::string_view suffix) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || !name.ends_with(suffix) ||
        !AllDigits(name.substr(dash + 1, name.size() - dash - 1 - suffix.size())))
        return 0;
    return ProcessBetween(name.substr(0, dash), '.' + std::string(stem) + '.', "");
}

/// Whether what a process of this id left may be taken: it is this one, whose commits are over when a
/// replacement is made, or it no longer runs.
bool IsLeft(unsigned long process) {
    return process != 0 && (process == Platform::ProcessId() || !Platform::ProcessRuns(process));
}

/// The names in a folder that are files; nothing when it cannot be read.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(utf::PathOf(folder.empty() ? "." : folder), unreadable),
         end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() != std::filesystem::file_type::regular) continue;
        const std::u8string wide = entry->path().filename().u8string();
        names.emplace_back(wide.begin(), wide.end());
    }
    return names;
}

void RemoveAbandonedIn(const std::string& folder, std::string_view stem, const std::string& target) {
    for (const std::string& name : FilesIn(folder)) {
        const unsigned long process = ProcessOf(name, stem, kSuffix);
        const unsigned long asideOf = ProcessOf(name, stem, kAsideSuffix);
        // Half a new file is of no use. An earlier file goes only when it is just another name of the
        // target: otherwise it may be all that is left of it.
        if ((process != Platform::ProcessId() && IsLeft(process)) ||
            (asideOf != Platform::ProcessId() && IsLeft(asideOf) &&
             Platform::SameFile((folder + name).c_str(), target.c_str())))
            Platform::RemoveFile((folder + name).c_str());
    }
}

/// The start of the names under which copies over `target` keep its earlier file: part of its name, and a
/// digest of its whole path, which tells targets of one name apart.
std::string KeptStem(const std::string& target) {
    std::error_code ignored;
    std::filesystem::path whole = std::filesystem::absolute(utf::PathOf(target), ignored);
    const std::u8string spelled = whole.lexically_normal().generic_u8string();
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t digest = kOffsetBasis;
    for (const char8_t byte : spelled) digest = (digest ^ static_cast<std::uint8_t>(byte)) * kPrime;
    char hex[17] = "";
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));

    std::string name = NameOf(target);
    if (name.size() > kKeptNameLength) {
        name.resize(kKeptNameLength);
        // Not in the middle of a character.
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
        if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0x80) != 0) name.pop_back();
    }
    return '.' + name + '.' + hex + '.';
}

/// Where this process keeps the earlier file of `target` while it copies over it, or with `kWrittenSuffix`
/// what it copies.
std::string KeptPathOf(const std::string& target, std::string_view suffix = kKeptSuffix) {
    return Platform::TemporaryFolder() + KeptStem(target) + std::to_string(Platform::ProcessId()) +
           std::string(suffix);
}

/// What the copy that kept the earlier file at `kept` wrote over its target.
std::string WrittenBeside(const std::string& kept) {
    return kept.substr(0, kept.size() - kKeptSuffix.size()) + std::string(kWrittenSuffix);
}

/// What copies over `target` that ended before they could remove them left in the folder: kept earlier files,
/// or with `kWrittenSuffix` what they copied.
std::vector<std::string> KeptCopiesLeft(const std::string& folder, const std::string& target,
                                        std::string_view suffix = kKeptSuffix) {
    const std::string stem = KeptStem(target);
    std::vector<std::string> left;
    for (const std::string& name : FilesIn(folder)) {
        if (IsLeft(ProcessBetween(name, stem, suffix))) left.push_back(folder + name);
    }
    return left;
}

enum class Likeness { kSame, kStart, kOther };

/// Whether the file at `path` has the bytes of the one at `whole`, or only their start (nothing at all
/// among them). What cannot be read is like nothing.
Likeness Compare(const std::string& path, const std::string& whole) {
    const FilePtr part = Platform::OpenFile(path.c_str(), "rb");
    const FilePtr all = Platform::OpenFile(whole.c_str(), "rb");
    if (!part || !all) return Likeness::kOther;
    char partBytes[1 << 14];
    char allBytes[sizeof partBytes];
    for (;;) {
        const std::size_t length = std::fread(partBytes, 1, sizeof partBytes, part.get());
        const std::size_t wholeLength = std::fread(allBytes, 1, length == 0 ? 1 : length, all.get());
        if (std::ferror(part.get()) || std::ferror(all.get())) return Likeness::kOther;
        if (length == 0) return wholeLength == 0 ? Likeness::kSame : Likeness::kStart;
        if (wholeLength != length || std::memcmp(partBytes, allBytes, length) != 0) return Likeness::kOther;
    }
}

std::string InQuotes(const std::string& path) { return '"' + path + '"'; }

/// Writes the bytes of the file at `from` into `to`, and syncs it. Gives 0 or the `errno` of the failure.
int CopyInto(const std::string& from, std::FILE* to) {
    const FilePtr source = Platform::OpenFile(from.c_str(), "rb");
    if (!source) return errno;
    char buffer[1 << 16];
    for (std::size_t length = 0; (length = std::fread(buffer, 1, sizeof buffer, source.get())) != 0;) {
        if (std::fwrite(buffer, 1, length, to) != length) return errno;
    }
    if (std::ferror(source.get())) return EIO;
    return Platform::SyncFile(to) ? 0 : errno;
}

/// Writes the file at `from` over `target`, which keeps its owner, permissions and other names. The target is
/// emptied first, so that what is left of it when the copy ends half done is the start of `from`.
int CopyOver(const std::string& from, const std::string& target) {
    FilePtr file = Platform::OpenFile(target.c_str(), "wb");
    if (!file) return errno;
    const int failure = CopyInto(from, file.get());
    if (std::fclose(file.release()) != 0 && failure == 0) return errno;
    return failure;
}

/// Writes the earlier file at `from` back over `target`, from its start and in place: what fails half done,
/// as on a full disk, leaves the target no shorter than it was.
int PutBackOver(const std::string& from, const std::string& target) {
    const std::optional<std::uint64_t> size = Platform::FileSize(from.c_str());
    if (!size) return errno != 0 ? errno : EIO;
    FilePtr file = Platform::OpenFile(target.c_str(), "r+b");
    if (!file) return errno;
    int failure = CopyInto(from, file.get());
    if (failure == 0 && !(Platform::Truncate(file.get(), *size) && Platform::SyncFile(file.get())))
        failure = errno;
    if (std::fclose(file.release()) != 0 && failure == 0) return errno;
    return failure;
}

}  // namespace

ReplacementFile::ReplacementFile(const char* path) : target_(Platform::ResolveLinks(path)) {
    using Platform::FileKind;
    const FileKind kind = Platform::KindOfFile(path);
    if (target_.empty()) {
        openError_ = ENOENT;
        return;
    }
    if (kind == FileKind::kRegular && !Platform::CanWrite(path)) {
        openError_ = errno;
        // The system's own words tell a file that another program holds from one that this user may not
        // write.
        Fail(Platform::LastFailure());
        return;
    }

    // The kinds differ for a link to an open file that has no name any more. Opening what cannot be looked
    // at gives the system's reason.
    if (kind == FileKind::kOther || kind == FileKind::kUnreadable ||
        kind != Platform::KindOfFile(target_.c_str())) {
        file_ = Platform::OpenFile(path, "wb");
        openError_ = file_ ? 0 : errno;
        sound_ = file_ != nullptr;
        return;
    }

    RemoveAbandoned(target_);
    if (!PutBackKept()) return;
    const bool existing = Platform::KindOfFile(target_.c_str()) == FileKind::kRegular;
    if (existing && !Platform::RenameKeepsTarget(target_.c_str())) {
        copyReason_ = "it has other names, or an owner that a new file cannot be given";
    } else {
        openError_ = OpenTemporary(Platform::FolderOf(target_), NameOf(target_));
        if (openError_ == ENAMETOOLONG) openError_ = OpenTemporary(Platform::FolderOf(target_), kSharedStem);
        // A full disk is no reason to copy: that is just when the earlier file would be lost. A new file in a
        // folder that takes none cannot be made by a copy either.
        const bool folderRefuses =
            existing && (openError_ == EACCES || openError_ == EPERM || openError_ == EROFS);
        if (openError_ == 0 || !(folderRefuses || openError_ == ENAMETOOLONG)) {
            way_ = Way::kRename;
            sound_ = file_ != nullptr;
            // A copy writes into the target itself, which keeps its permissions; a rename gives it the new
            // file's.
            if (!unkept_.empty()) AddCaveat(unkept_);
            return;
        }
        copyReason_ =
            folderRefuses ? "its folder takes no new file" : "a file beside it would have too long a path";
    }
    way_ = Way::kCopy;
    const std::string temporaryFolder = Platform::TemporaryFolder();
    openError_ = OpenTemporary(temporaryFolder, kSharedStem);
    if (openError_ != 0) {
        Fail(std::string("it can only be copied over, because ") + copyReason_ +
             ", and the temporary folder " + InQuotes(temporaryFolder) +
             " takes no file: " + std::strerror(openError_));
        return;
    }
    if (existing) kept_ = KeptPathOf(target_);
    sound_ = true;
}

bool ReplacementFile::PutBackKept() {
    const std::string folder = Platform::TemporaryFolder();
    const std::vector<std::string> left = KeptCopiesLeft(folder, target_);
    if (left.size() > 1) {
        openError_ = EEXIST;
        std::string names;
        for (const std::string& name : left) names += (names.empty() ? "" : " and ") + InQuotes(name);
        return Fail("exports that ended while they copied over it kept earlier files of it at " + names +
                    "; put the right one in its place and remove the others");
    }
    const std::string kept = left.empty() ? std::string() : left.front();
    const std::string written = kept.empty() ? std::string() : WrittenBeside(kept);
    // Without its kept copy, what a copy wrote tells nothing: the copy was complete.
    for (const std::string& alone : KeptCopiesLeft(folder, target_, kWrittenSuffix)) {
        if (alone != written) Platform::RemoveFile(alone.c_str());
    }
    if (kept.empty()) return true;

    const bool recorded = Platform::KindOfFile(written.c_str()) == Platform::FileKind::kRegular;
    const Likeness target = recorded ? Compare(target_, written) : Likeness::kOther;
    const auto removeBoth = [&] {
        for (const std::string& path : {kept, written}) Platform::RemoveFile(path.c_str());
    };
    // The copy was complete, or had not begun: there is nothing to put back.
    if (target == Likeness::kSame || Compare(target_, kept) == Likeness::kSame) {
        removeBoth();
        return true;
    }
    // Only the start of what the copy wrote shows a cut.
    if (target != Likeness::kStart) {
        openError_ = EEXIST;
        return Fail("an export that copied over it kept its earlier file at " + InQuotes(kept) +
                    ", but it is neither that file nor " +
                    (recorded ? "what the export wrote, whole or cut, which is at " + InQuotes(written)
                              : std::string("what the export wrote, which it did not leave")) +
                    "; put the right file in its place and remove the others");
    }
    if (const int failure = PutBackOver(kept, target_)) {
        openError_ = failure;
        return Fail("an export that ended while it copied over it kept its earlier file at " +
                    InQuotes(kept) +
                    ", which could not be put back and is still there: " + std::strerror(failure));
    }
    removeBoth();
    putBack_ = kept;
    LogWarning(
        "\"%s\" was cut by an export that ended while it copied over it; its earlier file, kept at \"%s\", "
        "is back in its place",
        target_.c_str(), putBack_.c_str());
    return true;
}

bool ReplacementFile::Close() {
    if (!file_) return sound_;
    const bool written =
        std::ferror(file_.get()) == 0 &&
        (way_ == Way::kDirect ? std::fflush(file_.get()) == 0 : Platform::SyncFile(file_.get()));
    const int failure = errno;
    const bool closed = std::fclose(file_.release()) == 0;
    sound_ = written && closed;
    if (!sound_) Fail(std::strerror(written ? errno : failure));
    return sound_;
}

bool CommitBoth(ReplacementFile& first, ReplacementFile* second) {
    ReplacementFile* const files[] = {&first, second};
    const bool closed = first.Close();
    bool done = (!second || second->Close()) && closed;
    // Nothing earlier goes until both new files are in place and their names on the disk.
    for (ReplacementFile* file : files) {
        if (file && done) done = file->Replace();
    }
    // Once for a folder that holds both.
    const bool sameFolder = second &&
                            Platform::FolderOf(first.target_) == Platform::FolderOf(second->target_) &&
                            first.way_ == ReplacementFile::Way::kRename;
    for (ReplacementFile* file : files) {
        if (file && done && !(file == second && sameFolder)) done = file->SyncName();
    }
    if (!done) {
        for (ReplacementFile* file : {second, &first}) {
            if (file) file->TakeBack();
        }
    }
    for (ReplacementFile* file : files) {
        if (!file) continue;
        file->sound_ = false;
        file->Discard();
    }
    return done;
}

void ReplacementFile::RemoveAbandoned(const std::string& target) {
    const std::string folder = Platform::FolderOf(target);
    const std::string name = NameOf(target);
    for (const auto& [where, stem] : {std::pair{folder, std::string_view(name)},
                                      {folder, kSharedStem},
                                      {Platform::TemporaryFolder(), kSharedStem}})
        RemoveAbandonedIn(where, stem, target);
}

/// Returns 0, or the `errno` of the failure.
int ReplacementFile::OpenTemporary(const std::string& folder, std::string_view stem) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::string name = folder + TemporaryName(stem, Platform::ProcessId(), attempt);
        file_ = Platform::CreateReplacement(name.c_str(), target_.c_str(), &unkept_);
        if (file_) {
            temporary_ = std::move(name);
            stem_ = stem;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

std::string ReplacementFile::DescribeOpenError() const {
    return failure_.empty() ? std::strerror(openError_) : failure_;
}

bool ReplacementFile::Fail(std::string failure) {
    if (failure_.empty()) failure_ = std::move(failure);
    return false;
}

bool ReplacementFile::Replace() {
    if (way_ == Way::kDirect) return true;
    existed_ = Platform::KindOfFile(target_.c_str()) == Platform::FileKind::kRegular;

    if (way_ == Way::kRename) {
        // Beside the temporary file, whose name is known to fit. A rename keeps the earlier file under this
        // second name at no cost, and where a replacement fails half done the system leaves it there.
        std::string aside;
        for (int attempt = 0; existed_ && aside.empty(); ++attempt) {
            std::string name = Platform::FolderOf(temporary_) +
                               TemporaryName(stem_, Platform::ProcessId(), attempt, kAsideSuffix);
            if (Platform::KindOfFile(name.c_str()) == Platform::FileKind::kMissing) aside = std::move(name);
        }
        if (!Platform::MoveOver(temporary_.c_str(), target_.c_str(), aside.empty() ? nullptr : aside.c_str()))
            return Fail(Platform::LastFailure());
        aside_ = std::move(aside);
        temporary_.clear();
        replaced_ = true;
        return true;
    }

    if (existed_ && kept_.empty()) kept_ = KeptPathOf(target_);
    if (existed_) {
        LogWarning(
            "\"%s\" is copied over, not replaced atomically, because %s; until the copy is complete its "
            "earlier file is kept at \"%s\"",
            target_.c_str(), copyReason_, kept_.c_str());
        std::string written = KeptPathOf(target_, kWrittenSuffix);
        if (!Platform::MoveOver(temporary_.c_str(), written.c_str())) return Fail(Platform::LastFailure());
        temporary_ = std::move(written);
        // Written under a temporary name first: what has the kept name is whole.
        std::string writing;
        FilePtr copy;
        for (int attempt = 0; !copy && attempt < kMaxAttempts; ++attempt) {
            writing = Platform::FolderOf(kept_) + TemporaryName(kSharedStem, Platform::ProcessId(), attempt);
            copy = Platform::CreateReplacement(writing.c_str(), target_.c_str());
            if (!copy && errno != EEXIST) break;
        }
        if (!copy) return Fail(std::strerror(errno));
        int failure = CopyInto(target_, copy.get());
        if (std::fclose(copy.release()) != 0 && failure == 0) failure = errno;
        if (failure != 0) {
            Platform::RemoveFile(writing.c_str());
            return Fail(std::strerror(failure));
        }
        if (!Platform::MoveOver(writing.c_str(), kept_.c_str())) {
            const std::string words = Platform::LastFailure();
            Platform::RemoveFile(writing.c_str());
            return Fail(words);
        }
        aside_ = kept_;
        // The next replacement of the target must find both after a power loss too.
        if (Platform::SyncFolder(Platform::FolderOf(kept_)) == Platform::FolderSync::kFailed)
            return Fail(Platform::LastFailure());
    }
    replaced_ = true;
    if (const int failure = CopyOver(temporary_, target_)) return Fail(std::strerror(failure));
    return true;
}

bool ReplacementFile::SyncName() {
    if (way_ != Way::kRename) return true;
    switch (Platform::SyncFolder(Platform::FolderOf(target_))) {
        case Platform::FolderSync::kSynced: return true;
        case Platform::FolderSync::kUnsupported:
            // The file itself is on the disk; only which of the two names it has after a power loss is open.
            AddCaveat("its folder's file system cannot put names on the disk when asked (" +
                      Platform::LastFailure() + "): after a power loss it may still have its earlier file");
            return true;
        case Platform::FolderSync::kFailed: break;
    }
    return Fail(Platform::LastFailure());
}

void ReplacementFile::TakeBack() {
    if (!replaced_) return;
    replaced_ = false;
    const bool putBack = aside_.empty()         ? existed_ || Platform::RemoveFile(target_.c_str())
                         : way_ == Way::kRename ? Platform::MoveOver(aside_.c_str(), target_.c_str())
                                                : PutBackOver(aside_, target_) == 0;
    if (putBack) {
        // A copy's earlier file goes with the temporary one.
        if (way_ == Way::kRename) aside_.clear();
    } else if (!aside_.empty()) {
        // Kept where it is, which is better than lost.
        LogError("The earlier \"%s\" could not be put back, and is left at \"%s\"", target_.c_str(),
                 aside_.c_str());
        leftAt_ = std::move(aside_);
        aside_.clear();
    }
    if (way_ == Way::kRename) Platform::SyncFolder(Platform::FolderOf(target_));
}

void ReplacementFile::Discard() {
    file_.reset();
    // What a copy wrote goes after its kept copy: while that is there, it tells whether the target is whole.
    const bool keptStays = !Remove(aside_, "its earlier file") || (way_ == Way::kCopy && !leftAt_.empty());
    if (way_ == Way::kCopy && keptStays) {
        temporary_.clear();
    } else {
        Remove(temporary_, "a temporary file");
    }
}

bool ReplacementFile::Remove(std::string& path, const char* what) {
    const std::string removing = std::exchange(path, {});
    if (removing.empty() || Platform::RemoveFile(removing.c_str())) return true;
    const std::string why = Platform::LastFailure();
    if (Platform::KindOfFile(removing.c_str()) == Platform::FileKind::kMissing) return true;
    AddCaveat(std::string(what) + " stays at " + InQuotes(removing) + ", which could not be removed (" + why +
              ")" + (way_ == Way::kCopy ? "; its next replacement removes it" : ""));
    return false;
}

void ReplacementFile::AddCaveat(const std::string& caveat) {
    caveat_ += (caveat_.empty() ? "" : "; and ") + caveat;
}

}  // namespace YRT
