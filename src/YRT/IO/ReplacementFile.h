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
    /// Discards what was not committed.
    ~ReplacementFile() { Discard(); }

    /// The stream to write to, in binary mode. Null when the target cannot be written, and after `Commit`.
    std::FILE* Get() const { return file_.get(); }

    /// Flushes, closes and replaces the target. False when one of these, or any earlier write, failed.
    [[nodiscard]] bool Commit();

private:
    int OpenTemporary();
    void Discard();

    FilePtr file_;
    std::string target_;
    std::string temporary_;  ///< Empty when there is none.
};

}  // namespace YRT
