#pragma once

#include <maya/MString.h>

#include <string>
#include <string_view>

namespace YRT::Importer {

/// The text with its control characters spelled as escapes ("\n", "\t", "\x1b"), so that a name from a file
/// can neither break a console line nor steer the terminal. Other bytes are kept, UTF-8 among them.
std::string Printable(std::string_view text);

/// `MGlobal::displayWarning` and `MGlobal::displayError` of the printable text. For every message that holds
/// text from a file.
void ShowWarning(const MString& text);
void ShowError(const MString& text);

}  // namespace YRT::Importer
