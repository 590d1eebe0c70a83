#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace YRT {

/// The line that begins both forms: "|YRT_004A#0000#00000000|".
struct FileHeader {
    static constexpr std::size_t kSize = 24;
    static constexpr char kAscii = 'A';
    static constexpr char kBinary = 'B';

    int version;
    char form;

    /// Nothing unless the text begins with the format mark, three digits and a form letter.
    static std::optional<FileHeader> Parse(std::string_view text);
    /// The header that the library writes.
    static std::string Text(char form);
};

/// The number that the first three characters give; nothing unless they are digits.
std::optional<int> ParseVersionDigits(std::string_view text);

/// Reads the header into `header` and logs what there is to say of it. Gives a ResultCode.
int CheckFileHeader(std::string_view text, const std::string& path, FileHeader& header);

/// The last three characters in lower case, with or without a dot before them; empty for a shorter path.
std::string ExtensionOf(std::string_view path);

}  // namespace YRT
