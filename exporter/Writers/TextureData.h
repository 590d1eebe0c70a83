#pragma once

#include <YRT/IO/ReplacementFile.h>

#include <string>

namespace YRTExport {

/// The images of the collected file textures, in the order of their chunks, which name them by position. An
/// image that cannot be read keeps its place, without pixels.
///
/// The file at the path keeps what it holds until they are committed.
class TextureDataFile {
public:
    explicit TextureDataFile(std::string path) : path_(std::move(path)), file_(path_.c_str()) {}

    const std::string& GetPath() const { return path_; }
    /// Where the images are until the file is committed.
    const std::string& GetWrittenPath() const { return file_.GetWrittenPath(); }

    /// Writes and closes the file. False after the reason has been shown.
    bool Write();
    /// The file, to be committed with the scene once written. Without a commit it is removed.
    YRT::ReplacementFile& GetFile() { return file_; }

private:
    std::string path_;
    YRT::ReplacementFile file_;
};

/// The side, from 2 to 4096, at which an image is stored.
unsigned RoundDownToPowerOfTwo(unsigned size);

}  // namespace YRTExport
