#include "importer/LoadReport.h"

#include <YRT/Core/FileLogger.h>
#include <YRT/Core/Model.h>
#include <maya/MGlobal.h>

#include <cctype>
#include <cstring>

#include "importer/Console.h"

namespace YRT::Importer {
namespace {

/// Whether the console is to show a warning of the library. One says that saving an older file makes it
/// newer, which means nothing to an import.
bool ConcernsTheImport(const std::string& warning) {
    return !warning.starts_with("File is from an older yrt version");
}

/// For the failures that the library does not log: its own words for the result, which the reader's check of
/// the name's ending also gives.
std::string DescribeFailure(int result) {
    std::string text = YRT::DescribeResult(result);
    if (result == kNotThisFormat) text += ", or its name does not end in yrt or ylt";
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text + " (result " + std::to_string(result) + ")";
}

/// Where the messages that the console showed can be read in full.
std::string DescribeLog(const XFileLogger& log) {
    if (log.GetOpenError() == 0) return "These messages are also in the log " + log.GetFile();
    const std::string why =
        log.GetFile().empty() ? "there is no place for it"
                              : "could not write " + log.GetFile() + ": " + std::strerror(log.GetOpenError());
    return "There is no log of these messages: " + why;
}

}  // namespace

LoadReport::LoadReport() : next_(GetLogger()) { SetLogger(this); }

LoadReport::~LoadReport() {
    SetLogger(next_);
    const auto* const file = dynamic_cast<const XFileLogger*>(next_);
    if (hasShown_ && file) MGlobal::displayInfo(DescribeLog(*file).c_str());
}

void LoadReport::ShowFailure(int result) {
    // The library's errors are in the log already; the log is to hold all that the console shows.
    const auto showAndLog = [this](const std::string& text) {
        next_->Log(kLogError, text);
        ShowError(text.c_str());
    };
    showAndLog("Could not load file");
    if (firstError_.empty()) {
        showAndLog(DescribeFailure(result));
        hasShown_ = true;
    }
    ShowErrors();
}

void LoadReport::ShowErrors() {
    if (firstError_.empty()) return;
    ShowError(firstError_.c_str());
    if (lastError_ != firstError_) ShowError(lastError_.c_str());
    hasShown_ = true;
}

void LoadReport::Log(int level, const std::string& message) {
    next_->Log(level, message);
    if (level == kLogWarning && ConcernsTheImport(message)) {
        ShowWarning(message.c_str());
        hasShown_ = true;
    } else if (level == kLogError) {
        if (firstError_.empty()) firstError_ = message;
        lastError_ = message;
    }
}

}  // namespace YRT::Importer
