#include "importer/LoadReport.h"

#include <YRT/Core/FileLogger.h>
#include <YRT/Core/Model.h>
#include <maya/MGlobal.h>

namespace YRT::Importer {
namespace {

/// Whether the console is to show a warning of the library. One says that saving an older file makes it
/// newer, which means nothing to an import.
bool ConcernsTheImport(const std::string& warning) {
    return !warning.starts_with("File is from an older yrt version");
}

/// For the failures that the library does not log.
std::string DescribeResult(int result) {
    switch (result) {
        case kCannotOpen: return "The file cannot be opened";
        case kNotThisFormat: return "The file is no YRT file, or its name does not end in yrt or ylt";
        default: return "Loading gave the result " + std::to_string(result);
    }
}

}  // namespace

LoadReport::LoadReport() : next_(GetLogger()) { SetLogger(this); }

LoadReport::~LoadReport() {
    SetLogger(next_);
    const auto* const file = dynamic_cast<const XFileLogger*>(next_);
    if (hasShown_ && file)
        MGlobal::displayInfo(("These messages are also in the log " + file->GetFile()).c_str());
}

void LoadReport::ShowFailure(int result) {
    MGlobal::displayError("Could not load file");
    MGlobal::displayError((firstError_.empty() ? DescribeResult(result) : firstError_).c_str());
    if (lastError_ != firstError_) MGlobal::displayError(lastError_.c_str());
    hasShown_ = true;
}

void LoadReport::Log(int level, const std::string& message) {
    next_->Log(level, message);
    if (level == kLogWarning && ConcernsTheImport(message)) {
        MGlobal::displayWarning(message.c_str());
        hasShown_ = true;
    } else if (level == kLogError) {
        if (firstError_.empty()) firstError_ = message;
        lastError_ = message;
    }
}

}  // namespace YRT::Importer
