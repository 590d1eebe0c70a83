#pragma once

#include <maya/MSyntax.h>

#include "host/App/Plugins.h"
#include "host/Mel/Command.h"

namespace host {

/// The entry in the table of MEL commands for a command of a plug-in.
struct CommandRunner {
    mel::Value operator()(const mel::Arguments& arguments) const;

    Plugin* plugin;
    void* (*create)();
    MSyntax (*createSyntax)();  ///< May be null.
};

}  // namespace host
