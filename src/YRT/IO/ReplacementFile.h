#pragma once

#include <YRT/Platform/Platform.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace YRT {

/// A file that takes the place of its target only once it is written whole and on the disk, so that a failed
/// save, a kill or a power loss leaves the earlier file as it was. It follows symbolic links and keeps the
/// target's permissions, and on POSIX its owner where the system allows.
///
/// The file is written beside the target and renamed over it; the earlier file keeps a second name until the
/// commit is over. Where a rename cannot serve (the folder takes no new file, the target has other names or
/// another owner, or a name beside it would be too long) it is written in the system's temporary folder and
/// copied over the target once complete, which is not atomic: the earlier file is then kept in the temporary
/// folder under a name made from the target's path, beside the file that is copied, until the copy is
/// complete. The next replacement of the same target that finds them puts the earlier file back only when
/// the target is the start of what the copy wrote, and so was cut; a target that is neither that, nor the
/// whole, nor the earlier file makes it stop and say where they are. What is no regular file, such as a pipe,
/// is written directly.
///
/// Temporary files are named by target and process. Those that a process left when it ended before it could
/// remove them go at the next replacement of the same target; an earlier file that is no other name of the
/// target stays.
class ReplacementFile {
public:
    explicit ReplacementFile(const char* path);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    /// Removes what was written and not committed.
    ~ReplacementFile() { Discard(); }

    /// The stream to write to, in binary mode. Null when the target cannot be written, and after `Close`.
    std::FILE* Get() const { return file_.get(); }
    /// Why the target cannot be written, as an `errno` value; 0 when it can.
    int GetOpenError() const { return openError_; }
    /// The same in words, the system's where it gave them.
    std::string DescribeOpenError() const;
    /// Where the bytes go until `Commit`: a temporary file, or the target itself.
    const std::string& GetWrittenPath() const { return temporary_.empty() ? target_ : temporary_; }
    /// Why a rename cannot serve, when the file is to be copied over its target; null otherwise.
    const char* GetCopyReason() const { return way_ == Way::kCopy ? copyReason_ : nullptr; }
    /// Where the target's earlier file is kept while the file is copied over it; empty when there is none.
    const std::string& GetKeptPath() const { return kept_; }
    /// The earlier file that a copy which ended half done had kept, and which was put back in the target's
    /// place before this file was opened; empty when there was none.
    const std::string& GetPutBack() const { return putBack_; }
    /// Why `Close` or `Commit` failed, in the system's words.
    const std::string& GetFailure() const { return failure_; }
    /// Where the target's earlier file is, when a failed commit could not put it back; empty otherwise.
    const std::string& GetLeftAt() const { return leftAt_; }
    /// What users must know of a commit that succeeded: that it may not outlast a power loss, that the target
    /// has other permissions than its earlier file, or that a file of the replacement could not be removed;
    /// empty when there is nothing.
    const std::string& GetCaveat() const { return caveat_; }

    /// Flushes, syncs and closes the stream, leaving the file where it is, to be read before `Commit`. False
    /// when one of these, or any earlier write, failed.
    [[nodiscard]] bool Close();
    /// Closes and replaces the target. False when that, or any earlier step, failed; the target is then as it
    /// was, or its earlier file is at `GetLeftAt`.
    [[nodiscard]] bool Commit() { return CommitBoth(*this, nullptr); }
    friend bool CommitBoth(ReplacementFile& first, ReplacementFile* second);

    /// Removes the temporary files of replacements of `target` whose processes no longer run.
    static void RemoveAbandoned(const std::string& target);

private:
    enum class Way { kDirect, kRename, kCopy };

    int OpenTemporary(const std::string& folder, std::string_view stem);
    /// Puts back what a copy over the target that ended half done kept of its earlier file. False, with the
    /// reason, when that cannot be done and the target is not to be written.
    bool PutBackKept();
    bool Fail(std::string failure);
    /// Puts the file in the target's place and keeps the earlier one aside.
    bool Replace();
    /// Has the system put the target's new name on the disk.
    bool SyncName();
    /// Gives the target back the file that it had before `Replace`.
    void TakeBack();
    void Discard();
    /// Removes the file at `path`, which then is empty, or says that `what` stays there. True when it is
    /// gone.
    bool Remove(std::string& path, const char* what);
    void AddCaveat(const std::string& caveat);

    FilePtr file_;
    Way way_ = Way::kDirect;
    bool sound_ = false;  ///< Whether all went well so far.
    int openError_ = 0;
    const char* copyReason_ = nullptr;
    std::string target_;
    std::string
        temporary_;      ///< Empty when there is none. On the copy way, once `Replace` ran, what is copied.
    std::string stem_;   ///< What the temporary file's name is made from.
    std::string aside_;  ///< The target's earlier file while a commit runs; empty when there is none.
    std::string kept_;   ///< Where a copy keeps the earlier file; empty unless the target exists.
    std::string putBack_;
    std::string leftAt_;
    std::string failure_;
    std::string caveat_;
    std::string unkept_;     ///< Why the new file does not have the target's permissions; empty when it has.
    bool existed_ = false;   ///< Whether the target existed when `Replace` ran.
    bool replaced_ = false;  ///< Whether `Replace` put the file in the target's place.
};

/// Commits `first` and `second`, when there is one, both or neither: the earlier files stay until both new
/// ones are in place and on the disk, and a failure at any step gives both targets their earlier files back
/// (or, where that fails, leaves them at `GetLeftAt`).
[[nodiscard]] bool CommitBoth(ReplacementFile& first, ReplacementFile* second);

}  // namespace YRT
