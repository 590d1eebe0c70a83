#pragma once

#include <YRT/Core/Logger.h>

#include <string>

namespace YRT::Importer {

/// While it lives, the library's messages reach the console as well as the logger that was current: warnings
/// at once, and errors when `ShowFailure` or `ShowErrors` is called.
class LoadReport final : public XBasicLogger {
public:
    LoadReport();
    LoadReport(const LoadReport&) = delete;
    LoadReport& operator=(const LoadReport&) = delete;
    /// Names the log, if anything was shown.
    ~LoadReport() override;

    /// Shows why the load gave `result`: the first error, which is where reading went wrong, and the last,
    /// which says in which chunk and on which line. What it shows of its own goes to the logger too.
    void ShowFailure(int result);
    /// Shows the errors of a load that succeeded all the same, as where its texture data could not be read
    /// whole: the first and the last, as for a failure.
    void ShowErrors();

    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override;

private:
    XBasicLogger* const next_;
    std::string firstError_;
    std::string lastError_;
    bool hasShown_ = false;
};

}  // namespace YRT::Importer
