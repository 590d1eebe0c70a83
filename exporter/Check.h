#pragma once

#include <maya/MStatus.h>

#include <string>

namespace YRTExport {

void ShowError(const std::string& text);
void ShowWarning(const std::string& text);

/// Whether a Maya call succeeded. If not, Maya's text for the status is shown as an error.
bool Check(const MStatus& status);
/// A step of our own has already said why it failed.
inline bool Check(bool succeeded) { return succeeded; }

}  // namespace YRTExport

/// Leaves the function with false (or an empty optional) unless the status or the step is a success.
#define YRT_TRY(...)                                     \
    do {                                                 \
        if (!::YRTExport::Check(__VA_ARGS__)) return {}; \
    } while (false)
