#include <YRT/IO/ReplacementFile.h>

#include <cerrno>
#include <utility>

namespace YRT {

ReplacementFile::ReplacementFile(const char* path) : target_(Platform::ResolveLinks(path)) {
    using Platform::FileKind;
    const FileKind kind = Platform::KindOfFile(path);
    if (target_.empty()) {
        openError_ = ENOENT;
        return;
    }
    if (kind == FileKind::kRegular && !Platform::CanWrite(path)) {
        openError_ = errno;
        return;
    }

    // The kinds differ for a link to an open file that has no name any more.
    if (kind != FileKind::kOther && kind == Platform::KindOfFile(target_.c_str())) {
        // A full disk is no reason to write directly: that is just when the earlier file would be lost.
        openError_ = OpenTemporary();
        if (openError_ != EACCES && openError_ != EPERM && openError_ != EROFS) {
            sound_ = file_ != nullptr;
            return;
        }
    }
    file_ = Platform::OpenFile(path, "wb");
    openError_ = file_ ? 0 : errno;
    sound_ = file_ != nullptr;
}

bool ReplacementFile::Close() {
    if (!file_) return sound_;
    const bool written = std::ferror(file_.get()) == 0;
    const bool closed = std::fclose(file_.release()) == 0;
    sound_ = written && closed;
    return sound_;
}

bool ReplacementFile::Commit() {
    const bool done =
        Close() && (temporary_.empty() || Platform::MoveOver(temporary_.c_str(), target_.c_str()));
    if (done) temporary_.clear();
    sound_ = false;
    Discard();
    return done;
}

/// Returns 0, or the `errno` of the failure. The name does not grow with the target's, so it always fits.
int ReplacementFile::OpenTemporary() {
    constexpr int kMaxAttempts = 1000;
    const std::string stem =
        Platform::FolderOf(target_) + ".yrt-" + std::to_string(Platform::ProcessId()) + '-';
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::string name = stem + std::to_string(attempt) + ".tmp";
        file_ = Platform::CreateReplacement(name.c_str(), target_.c_str());
        if (file_) {
            temporary_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

void ReplacementFile::Discard() {
    file_.reset();
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    temporary_.clear();
}

}  // namespace YRT
