#pragma once

#include <YRT/Platform/Platform.h>

#include <cstdio>
#include <string>

namespace YRT {

/// A file that takes the place of its target only once it is written whole, so that a failed save
/// leaves the earlier file as it was. It follows symbolic links and keeps the target's permissions.
///
/// Two kinds of target cannot be replaced and are written directly: what is no regular file, and a
/// file in a folder that this user may not add to.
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
    /// Where the bytes go until `Commit`: a file beside the target, or the target itself.
    const std::string& GetWrittenPath() const { return temporary_.empty() ? target_ : temporary_; }

    /// Flushes and closes the stream, leaving the file where it is, to be read before `Commit`. False when
    /// one of these, or any earlier write, failed.
    [[nodiscard]] bool Close();
    /// Closes and replaces the target. False when that, or any earlier step, failed.
    [[nodiscard]] bool Commit();

private:
    int OpenTemporary();
    void Discard();

    FilePtr file_;
    bool sound_ = false;  ///< Whether all went well so far.
    int openError_ = 0;
    std::string target_;
    std::string temporary_;  ///< Empty when there is none.
};

}  // namespace YRT
