#include <YRT/IO/ReplacementFile.h>

#include <YRT/Core/Logger.h>
#include <utf/Paths.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

namespace YRT {
namespace {

constexpr std::string_view kSuffix = ".tmp";
/// What the files in the system's temporary folder are named after, in place of a target.
constexpr std::string_view kSharedStem = "yrt";

std::string NameOf(const std::string& path) { return path.substr(Platform::FolderOf(path).size()); }

/// ".scene.yrt.4711-0.tmp" for the first file of process 4711 that replaces scene.yrt.
std::string TemporaryName(std::string_view stem, unsigned long process, int attempt) {
    return '.' + std::string(stem) + '.' + std::to_string(process) + '-' + std::to_string(attempt) +
           std::string(kSuffix);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The process that a name of `TemporaryName` for this stem gives, or 0 for any other name.
unsigned long ProcessOf(std::string_view name, std::string_view stem) {
    const std::string start = '.' + std::string(stem) + '.';
    if (name.size() <= start.size() + kSuffix.size() || !name.starts_with(start) || !name.ends_with(kSuffix))
        return 0;
    const std::string_view numbers = name.substr(start.size(), name.size() - start.size() - kSuffix.size());
    const std::size_t dash = numbers.find('-');
    const std::string_view process = numbers.substr(0, dash);
    if (dash == std::string_view::npos || !AllDigits(process) || !AllDigits(numbers.substr(dash + 1)) ||
        process.size() > std::numeric_limits<unsigned long>::digits10)
        return 0;
    return std::stoul(std::string(process));
}

void RemoveAbandonedIn(const std::string& folder, std::string_view stem) {
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(utf::PathOf(folder.empty() ? "." : folder), unreadable),
         end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        const std::u8string wide = entry->path().filename().u8string();
        const std::string name(wide.begin(), wide.end());
        const unsigned long process = ProcessOf(name, stem);
        std::error_code ignored;
        if (process != 0 && process != Platform::ProcessId() && !Platform::ProcessRuns(process) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            Platform::RemoveFile((folder + name).c_str());
    }
}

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

/// Writes the file at `from` over `target`, which keeps its owner, permissions and other names.
int CopyOver(const std::string& from, const std::string& target) {
    FilePtr file = Platform::OpenFile(target.c_str(), "wb");
    if (!file) return errno;
    const int failure = CopyInto(from, file.get());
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

    // The kinds differ for a link to an open file that has no name any more.
    if (kind == FileKind::kOther || kind != Platform::KindOfFile(target_.c_str())) {
        file_ = Platform::OpenFile(path, "wb");
        openError_ = file_ ? 0 : errno;
        sound_ = file_ != nullptr;
        return;
    }

    RemoveAbandoned(target_);
    const bool existing = kind == FileKind::kRegular;
    if (existing && !Platform::RenameKeepsTarget(target_.c_str())) {
        copyReason_ = "it has other names, or an owner that a new file cannot be given";
    } else {
        openError_ = OpenTemporary(Platform::FolderOf(target_), NameOf(target_));
        if (openError_ == ENAMETOOLONG) openError_ = OpenTemporary(Platform::FolderOf(target_), kSharedStem);
        // A full disk is no reason to copy: that is just when the earlier file would be lost.
        const bool folderRefuses = openError_ == EACCES || openError_ == EPERM || openError_ == EROFS;
        if (openError_ == 0 || !existing || !(folderRefuses || openError_ == ENAMETOOLONG)) {
            way_ = Way::kRename;
            sound_ = file_ != nullptr;
            return;
        }
        copyReason_ =
            folderRefuses ? "its folder takes no new file" : "a file beside it would have too long a path";
    }
    openError_ = OpenTemporary(Platform::TemporaryFolder(), kSharedStem);
    way_ = Way::kCopy;
    sound_ = file_ != nullptr;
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
    const bool closed = first.Close();
    const bool bothClosed = (!second || second->Close()) && closed;
    bool done = bothClosed && first.Replace(second != nullptr);
    if (done && second && !second->Replace(false)) {
        first.TakeBack();
        done = false;
    }
    for (ReplacementFile* file : {&first, second}) {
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
        RemoveAbandonedIn(where, stem);
}

/// Returns 0, or the `errno` of the failure.
int ReplacementFile::OpenTemporary(const std::string& folder, std::string_view stem) {
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::string name = folder + TemporaryName(stem, Platform::ProcessId(), attempt);
        file_ = Platform::CreateReplacement(name.c_str(), target_.c_str());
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

bool ReplacementFile::Replace(bool keepAside) {
    if (way_ == Way::kDirect) return true;
    const bool existing = Platform::KindOfFile(target_.c_str()) == Platform::FileKind::kRegular;
    // Beside the temporary file, whose name is known to fit.
    const std::string folder = Platform::FolderOf(temporary_);
    std::string aside;
    // A rename keeps the earlier file under a second name at no cost, and where a replacement fails half done
    // the system leaves it there. A copy is only made when it may be needed.
    const bool needsAside = existing && (way_ == Way::kRename || keepAside);
    for (int attempt = 0; needsAside && aside.empty(); ++attempt) {
        std::string name = folder + TemporaryName(stem_, Platform::ProcessId(), attempt);
        if (Platform::KindOfFile(name.c_str()) == Platform::FileKind::kMissing) aside = std::move(name);
    }

    if (way_ == Way::kRename) {
        if (!Platform::MoveOver(temporary_.c_str(), target_.c_str(), aside.empty() ? nullptr : aside.c_str()))
            return Fail(Platform::LastFailure());
        if (!aside.empty()) aside_ = std::move(aside);
        temporary_.clear();
        // The rename is only lasting once the folder is on the disk.
        return Platform::SyncFolder(Platform::FolderOf(target_)) || Fail(Platform::LastFailure());
    }

    if (needsAside) {
        const FilePtr copy = Platform::CreateReplacement(aside.c_str(), target_.c_str());
        if (!copy) return Fail(std::strerror(errno));
        aside_ = std::move(aside);
        if (const int failure = CopyInto(target_, copy.get())) return Fail(std::strerror(failure));
    }
    if (const int failure = CopyOver(temporary_, target_)) {
        TakeBack();
        return Fail(std::strerror(failure));
    }
    LogWarning("\"%s\" was copied over, not replaced atomically: %s", target_.c_str(), copyReason_);
    return true;
}

void ReplacementFile::TakeBack() {
    if (way_ == Way::kDirect) return;
    if (aside_.empty()) {
        // What a rename put where there was no file before. A copy keeps no earlier file only when it was
        // alone.
        if (way_ == Way::kRename) Platform::RemoveFile(target_.c_str());
    } else if (way_ == Way::kRename ? Platform::MoveOver(aside_.c_str(), target_.c_str())
                                    : CopyOver(aside_, target_) == 0) {
        if (way_ == Way::kRename) aside_.clear();
    } else {
        // Kept where it is, which is better than lost.
        LogError("The earlier \"%s\" could not be put back, and is left at \"%s\"", target_.c_str(),
                 aside_.c_str());
        aside_.clear();
    }
    if (way_ == Way::kRename) Platform::SyncFolder(Platform::FolderOf(target_));
}

void ReplacementFile::Discard() {
    file_.reset();
    for (std::string* path : {&temporary_, &aside_}) {
        if (!path->empty()) Platform::RemoveFile(path->c_str());
        path->clear();
    }
}

}  // namespace YRT
