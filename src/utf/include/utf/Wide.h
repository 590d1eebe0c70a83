#pragma once

// Windows only: the UTF-16 of the system's wide calls.

#include <string>
#include <string_view>

namespace utf {

/// Text that is no UTF-8 is read in the system's code page, as the narrow calls would read it.
std::wstring ToWide(std::string_view text);

/// A lone surrogate, which the system allows in names, becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace utf
