#pragma once

#include <string>

namespace YRT {

/// The newest format version that the library reads, and the one it always writes.
inline constexpr int kFileVersion = 4;

/// The library's own version, such as "4.1.2.0".
std::string GetVersionString();
/// The version as the eight characters of a file header's version field.
std::string GetVersionField8();
/// The line that a plug-in shows when it is loaded.
std::string GetBanner(const char* text);
/// What an INFO chunk gives after "send_bug_reports_to".
const char* GetSupportAddress();

}  // namespace YRT
