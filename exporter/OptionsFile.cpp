#include "exporter/OptionsFile.h"

#include <YRT/Platform/Platform.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace YRTExport {

OptionsFileParts SplitOptionsFile(std::string_view text) {
    OptionsFileParts parts;
    bool inMel = false;
    while (!text.empty()) {
        const std::string_view mark = inMel ? "[/mel]" : "[mel]";
        if (text.starts_with(mark)) {
            text.remove_prefix(mark.size());
            inMel = !inMel;
            if (inMel) parts.melBlocks.emplace_back();
            continue;
        }
        // The byte that ends a partial match is not tried as the start of a mark, so "[[mel]" is plain text.
        const auto differs = std::mismatch(text.begin(), text.end(), mark.begin(), mark.end()).first;
        const std::string_view plain = text.substr(0, static_cast<std::size_t>(differs - text.begin()) + 1);
        (inMel ? parts.melBlocks.back() : parts.lua) += plain;
        text.remove_prefix(plain.size());
    }
    return parts;
}

std::optional<OptionsFileParts> ReadOptionsFile(const std::string& path, std::string& problem) {
    using YRT::Platform::FileKind;
    if (const FileKind kind = YRT::Platform::KindOfFile(path.c_str()); kind != FileKind::kRegular) {
        problem = kind == FileKind::kMissing ? std::strerror(ENOENT) : "it is no regular file";
        return std::nullopt;
    }
    const YRT::FilePtr file = YRT::Platform::OpenFile(path.c_str(), "rb");
    if (!file) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    for (int c = 0; (c = std::getc(file.get())) != EOF && c != '\0';) text += static_cast<char>(c);
    if (std::ferror(file.get())) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    return SplitOptionsFile(text);
}

}  // namespace YRTExport
