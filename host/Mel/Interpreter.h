#pragma once

#include <string>
#include <string_view>

#include "host/Mel/Error.h"
#include "host/Mel/Value.h"

namespace host::mel {

/// Runs MEL text and gives the value of its last statement. Nothing runs unless all of the text parses.
/// Commands may call it in turn. Throws `Error`.
Value Run(std::string_view text);
/// As `Run`, for the text of a script file: its errors, and those of the procedures that it defines whenever
/// they run, name the file.
Value Run(std::string_view text, const std::string& file);

/// Runs a script file. The `Error` that it throws names the file and the line there.
void RunFile(const std::string& path);

/// Forgets all procedures and global variables. Not to be called while a script runs.
void ResetInterpreter();

}  // namespace host::mel
