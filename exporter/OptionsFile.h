#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace YRTExport {

/// An options file is Lua, with blocks of MEL between "[mel]" and "[/mel]".
struct OptionsFileParts {
    std::vector<std::string> melBlocks;
    std::string lua;
};

/// A block that is not closed runs to the end.
OptionsFileParts SplitOptionsFile(std::string_view text);
/// Reads up to the first zero byte. Nothing, and why in `problem`, when the file cannot be read. What is no
/// regular file is not opened: a pipe would keep the export waiting.
std::optional<OptionsFileParts> ReadOptionsFile(const std::string& path, std::string& problem);

}  // namespace YRTExport
