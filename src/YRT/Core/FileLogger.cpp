#include <YRT/Core/FileLogger.h>

#include <YRT/Platform/Platform.h>

#include <cerrno>

namespace YRT {

void XFileLogger::SetFile(const char* fileName, bool truncate) {
    fileName_ = fileName;
    openError_ = 0;
    if (truncate) Open("w");
}

void XFileLogger::Log(int level, const std::string& message) {
    if (const FilePtr file = Open("a")) WriteLine(file.get(), level, message);
}

FilePtr XFileLogger::Open(const char* mode) {
    FilePtr file = Platform::OpenFile(fileName_.c_str(), mode);
    openError_ = file ? 0 : errno;
    return file;
}

}  // namespace YRT
