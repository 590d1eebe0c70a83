#include <YRT/Core/Logger.h>

#include <cstdarg>
#include <iterator>

namespace YRT {
namespace {

constexpr std::size_t kMaxLogMessageLength = 1023;

constinit XStdOutLogger defaultLogger;
constinit XBasicLogger* currentLogger = &defaultLogger;

YRT_PRINTF_FORMAT(1, 0) std::string FormatLogMessage(const char* format, std::va_list arguments) {
    char text[kMaxLogMessageLength + 1] = "";
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

}  // namespace

const char* GetLogPrefix(int level) {
    static constexpr const char* kPrefixes[] = {"Info : ", "Warning : ", "Error : ", "Debug : ", "StdOut : "};
    return level >= 0 && level < std::ssize(kPrefixes) ? kPrefixes[level] : "";
}

void XBasicLogger::Log(int level, const char* message) { Log(level, std::string(message)); }

void XBasicLogger::Logf(int level, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatLogMessage(format, arguments);
    va_end(arguments);
    Log(level, message);
}

void XBasicLogger::WriteLine(std::FILE* file, int level, const std::string& message) {
    std::fputs(GetLogPrefix(level), file);
    std::fwrite(message.data(), 1, message.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

void XStdOutLogger::Log(int level, const std::string& message) { WriteLine(stdout, level, message); }

XBasicLogger* GetLogger() { return currentLogger; }

void SetLogger(XBasicLogger* logger) { currentLogger = logger ? logger : &defaultLogger; }

void LogInfo(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    currentLogger->Log(kLogInfo, FormatLogMessage(format, arguments));
    va_end(arguments);
}

void LogWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    currentLogger->Log(kLogWarning, FormatLogMessage(format, arguments));
    va_end(arguments);
}

void LogError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    currentLogger->Log(kLogError, FormatLogMessage(format, arguments));
    va_end(arguments);
}

}  // namespace YRT
