#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere, which `std::filesystem::path` assumes only for `char8_t`.
namespace utf {

/// On Windows, text that is no UTF-8 is read in the system's code page, which is what older callers give.
std::filesystem::path PathOf(std::string_view text);

/// UTF-8 with forward slashes, as Maya spells every path.
std::string TextOf(const std::filesystem::path& path);

}  // namespace utf
