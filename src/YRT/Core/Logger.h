#pragma once

#include <cstdio>
#include <string>

/// Has the compiler check a call's arguments against its printf format. Positions count from 1, `this` too.
#if defined(__MINGW_PRINTF_FORMAT)
#define YRT_PRINTF_FORMAT(text, first) __attribute__((format(__MINGW_PRINTF_FORMAT, text, first)))
#elif defined(__GNUC__)
#define YRT_PRINTF_FORMAT(text, first) __attribute__((format(printf, text, first)))
#else
#define YRT_PRINTF_FORMAT(text, first)
#endif

namespace YRT {

enum LogLevel : int { kLogInfo, kLogWarning, kLogError, kLogDebug, kLogStdOut };

/// What a printed message of this level begins with, such as "Error : ". Empty for an unknown level.
const char* GetLogPrefix(int level);

/// Receives the library's messages. A logger overrides the string form of `Log`; the others call it.
class XBasicLogger {
public:
    virtual ~XBasicLogger() = default;

    virtual void Log(int level, const char* message);
    virtual void Log(int level, const std::string& message) = 0;
    /// Formats like printf and cuts the message at 1023 characters.
    virtual void Logf(int level, const char* format, ...) YRT_PRINTF_FORMAT(3, 4);

protected:
    /// Writes the level's prefix, the message and a line break, and flushes.
    static void WriteLine(std::FILE* file, int level, const std::string& message);
};

/// The default logger: one line on standard output for each message.
class XStdOutLogger : public XBasicLogger {
public:
    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override;
};

/// The current logger, never null.
XBasicLogger* GetLogger();
/// Makes a logger current, or the default one when given null. The caller keeps it alive while it is current.
void SetLogger(XBasicLogger* logger);

/// `Logf` on the current logger.
void LogInfo(const char* format, ...) YRT_PRINTF_FORMAT(1, 2);
void LogWarning(const char* format, ...) YRT_PRINTF_FORMAT(1, 2);
void LogError(const char* format, ...) YRT_PRINTF_FORMAT(1, 2);

}  // namespace YRT
