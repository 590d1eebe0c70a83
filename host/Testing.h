#pragma once

// How tests steer the host; plug-ins cannot include this. Beside what is declared here:
// - `FailCall` and `FailPlugRead` make the API fail; `FailCall("setKeyframe")` does so for a MEL command.
// - A `NodeTypes` constant defines node types of a test's own.
// - `ThePreferences` holds the preferences folder, the auto-key flag and the evaluation states.
// - `LoadLinkedPlugin` runs entry points that are linked into the test.

#include <string>

#include "host/Api/Failures.h"
#include "host/App/Console.h"
#include "host/App/Plugins.h"
#include "host/App/Settings.h"
#include "host/Nodes/Rows.h"

namespace host {

/// Makes the host as it is at the start: no failures, plug-ins, scene, MEL definitions or preferences.
void ResetHost();

/// A registered translator, for calls that the `file` command would not make. Throws if there is none.
MPxFileTranslator& TranslatorNamed(const std::string& name);

}  // namespace host
