#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// The host's text is UTF-8 on every system, which `std::filesystem::path` assumes only for `char8_t`.
inline std::filesystem::path PathOf(std::string_view text) { return std::u8string(text.begin(), text.end()); }

/// With forward slashes, as Maya spells every path.
inline std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
}

}  // namespace host
