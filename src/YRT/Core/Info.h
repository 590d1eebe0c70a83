#pragma once

#include <YRT/Platform/Platform.h>

#include <cstdint>
#include <string>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// Who wrote a file, where, when and from what.
class XInfo {
public:
    static constexpr const char* kKeyword = "INFO";
    static constexpr const char* kNoTextureFile = "none";

    const std::string& GetOriginalFile() const { return originalFile_; }
    void SetOriginalFile(std::string path) { originalFile_ = std::move(path); }
    const std::string& GetApplication() const { return application_; }
    void SetApplication(std::string application) { application_ = std::move(application); }
    /// The texture-data file. Only the ASCII form names one.
    const std::string& GetTextureFile() const { return textureFile_; }
    void SetTextureFile(std::string path) { textureFile_ = std::move(path); }
    const std::string& GetUser() const { return user_; }
    const std::string& GetHost() const { return host_; }
    const XDateTime& GetDateTime() const { return dateTime_; }

    /// Takes user, host, date and time from the machine, not from the record.
    bool WriteChunk(TextWriter& out) const;
    /// Reads from the opening brace on.
    bool ReadChunk(TextReader& in);
    /// Writes its own chunk header, but does not read it.
    bool DoData(XFileIO& io);

private:
    bool DoRecord(XFileIO& io);

    std::int32_t formatNumber_ = 48;
    std::string originalFile_ = "unknown";
    std::string application_ = "YRT_SDK";
    std::string textureFile_;
    std::string user_;
    std::string host_;
    XDateTime dateTime_ = Platform::LocalTime();
};

}  // namespace YRT
