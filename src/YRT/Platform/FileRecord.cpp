#include <YRT/Platform/FileRecord.h>

#include <algorithm>

namespace YRT {

void XFileRecord::Set(const char* path) {
    dateTime = Platform::FileWriteTime(path).value_or(Platform::LocalTime());
    size = Platform::FileSize(path).value_or(0);

    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::size_t slash = text.rfind('/');
    const bool hasDirectory = slash != std::string::npos && slash != 0;
    name = hasDirectory ? text.substr(slash + 1) : text;
    directory = hasDirectory ? text.substr(0, slash) : "./";
}

}  // namespace YRT
