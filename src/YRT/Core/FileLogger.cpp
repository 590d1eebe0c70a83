#include <YRT/Core/FileLogger.h>

#include <YRT/Platform/Platform.h>

namespace YRT {

void XFileLogger::SetFile(const char* fileName, bool truncate) {
    if (truncate) Platform::OpenFile(fileName, "w");
    fileName_ = fileName;
}

void XFileLogger::Log(int level, const std::string& message) {
    if (const FilePtr file = Platform::OpenFile(fileName_.c_str(), "a"))
        WriteLine(file.get(), level, message);
}

}  // namespace YRT
