#pragma once

#include <YRT/IO/ReplacementFile.h>

#include <string>

namespace YRTExport {

/// The images of the collected file textures, in the order of their chunks, which name them by position. An
/// image that cannot be read keeps its place, without pixels.
///
/// They are written beside the file at the path, which keeps what it holds until `Replace`.
class TextureDataFile {
public:
    explicit TextureDataFile(std::string path) : path_(std::move(path)), file_(path_.c_str()) {}

    const std::string& GetPath() const { return path_; }
    /// Where the images are until `Replace`.
    const std::string& GetWrittenPath() const { return file_.GetWrittenPath(); }

    /// Writes and closes the file. False after the reason has been shown.
    bool Write();
    /// Puts the file in the target's place. Without it the file is removed.
    bool Replace() { return file_.Commit(); }

private:
    std::string path_;
    YRT::ReplacementFile file_;
};

/// The side, from 2 to 4096, at which an image is stored.
unsigned RoundDownToPowerOfTwo(unsigned size);

}  // namespace YRTExport
