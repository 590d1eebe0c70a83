#ifdef _WIN32

#include <utf/Paths.h>
#include <utf/Wide.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <limits>
#include <stdexcept>

namespace utf {
namespace {

/// The system's calls count in int.
int LengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("The text is too long to convert");
    return static_cast<int>(size);
}

/// Empty when the text is not valid in the code page.
std::wstring Decode(UINT codePage, DWORD flags, std::string_view text) {
    const int length = LengthOf(text.size());
    const int size = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), length, wide.data(), size);
    return wide;
}

}  // namespace

std::wstring ToWide(std::string_view text) {
    if (text.empty()) return {};
    std::wstring wide = Decode(CP_UTF8, MB_ERR_INVALID_CHARS, text);
    return wide.empty() ? Decode(CP_ACP, 0, text) : wide;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = LengthOf(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::filesystem::path PathOf(std::string_view text) { return ToWide(text); }

std::string TextOf(const std::filesystem::path& path) { return ToUtf8(path.generic_wstring()); }

}  // namespace utf

#endif
