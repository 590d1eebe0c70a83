#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class Severity { kInfo, kWarning, kError };

/// What the host would have shown, each list in order.
struct Transcript {
    std::vector<std::string> infos, warnings, errors;
    std::vector<std::string> commands;  ///< Every text given to `MGlobal::executeCommand`.
    std::string printed;                ///< The output of MEL's `print`.
};

/// Shows a line: information on standard output, warnings and errors on standard error.
void Show(Severity severity, std::string_view text);
/// Writes the text to standard output as it is.
void Print(std::string_view text);
/// Notes a command that a plug-in runs. It is kept only while there is a transcript.
void NoteCommand(std::string_view text);

/// Sends everything to the transcript in place of the standard streams; null ends that.
void RedirectConsole(Transcript* transcript);

}  // namespace host
