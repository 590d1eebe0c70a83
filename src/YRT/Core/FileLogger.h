#pragma once

#include <YRT/Core/Logger.h>
#include <YRT/Platform/Platform.h>

#include <string>

namespace YRT {

/// Appends each message to a file. The file is open only while a line is written, so others may read,
/// move or delete it at any time. A message that cannot be written is lost; `GetOpenError` tells why.
class XFileLogger : public XBasicLogger {
public:
    /// Touches no file, and drops every message until `SetFile`: the form for a static logger.
    XFileLogger() = default;
    /// Creates or empties the file.
    explicit XFileLogger(const char* fileName) { SetFile(fileName, true); }

    /// Sends later messages to this file. With `truncate`, creates or empties it now.
    void SetFile(const char* fileName, bool truncate);
    const std::string& GetFile() const { return fileName_; }
    /// Why the file could not be opened the last time it was tried, as an `errno` value; 0 when it could, or
    /// when it has not been tried.
    int GetOpenError() const { return openError_; }

    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override;

private:
    FilePtr Open(const char* mode);

    std::string fileName_;
    int openError_ = 0;
};

}  // namespace YRT
