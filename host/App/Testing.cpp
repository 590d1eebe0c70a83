#include "host/Testing.h"

#include "host/Mel/Interpreter.h"

namespace host {

void ResetHost() {
    ClearFailures();
    UnloadAllPlugins();
    StartNewFile();
    mel::ResetInterpreter();
    ThePreferences() = {};
}

MPxFileTranslator& TranslatorNamed(const std::string& name) {
    Plugin* owner = FindTranslatorOwner(name);
    if (!owner) throw Error("No translator is named " + name);
    return *owner->translators.at(name).object;
}

}  // namespace host
