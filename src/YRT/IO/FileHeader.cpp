#include <YRT/IO/FileHeader.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/TextReader.h>

namespace YRT {
namespace {

constexpr std::string_view kFormatMark = "|YRT_";
constexpr std::size_t kVersionDigits = 3;

}  // namespace

std::optional<int> ParseVersionDigits(std::string_view text) {
    if (text.size() < kVersionDigits) return std::nullopt;
    int version = 0;
    for (const char digit : text.substr(0, kVersionDigits)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        version = version * 10 + (digit - '0');
    }
    return version;
}

std::optional<FileHeader> FileHeader::Parse(std::string_view text) {
    if (!text.starts_with(kFormatMark)) return std::nullopt;
    text.remove_prefix(kFormatMark.size());
    const std::optional<int> version = ParseVersionDigits(text);
    if (!version || text.size() == kVersionDigits) return std::nullopt;
    return FileHeader{*version, text[kVersionDigits]};
}

std::string FileHeader::Text(char form) {
    return std::string(kFormatMark) + "00" + std::to_string(kFileVersion) + form + '#' + HeaderStamp();
}

int CheckFileHeader(std::string_view text, const std::string& path, FileHeader& header) {
    const std::optional<FileHeader> parsed = FileHeader::Parse(text);
    if (!parsed) {
        LogError("File is \"%s\" is not an yrt file", path.c_str());
        return kNotThisFormat;
    }
    header = *parsed;
    if (header.version > kFileVersion) {
        LogError("opening file: file version %d is newer than yrt version %d", header.version, kFileVersion);
        return kVersionTooNew;
    }
    if (header.version < kFileVersion) {
        LogWarning(
            "File is from an older yrt version. If saved it will be unreadable by versions of yrt older than "
            "version %d",
            kFileVersion);
    }
    return kSuccess;
}

std::string ExtensionOf(std::string_view path) {
    constexpr std::size_t kLength = 3;
    if (path.size() < kLength) return {};
    std::string extension(path.substr(path.size() - kLength));
    for (char& c : extension) c = ToLower(c);
    return extension;
}

}  // namespace YRT
