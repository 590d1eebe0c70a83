#pragma once

#include <YRT/Platform/Platform.h>

#include <cstdint>
#include <string>

namespace YRT {

/// Where a file lies, how large it is and when it was last written.
struct XFileRecord {
    std::string name;
    std::string directory;  ///< With forward slashes; "./" when the path names none.
    std::uint64_t size = 0;
    XDateTime dateTime;

    /// Fills every field. A file that cannot be found has size 0 and the current time.
    void Set(const char* path);
};

}  // namespace YRT
