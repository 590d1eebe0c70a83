#define MNoVersionString
#include <maya/MFnPlugin.h>

#include "host/Api/Call.h"
#include "host/Api/CommandRunner.h"
#include "host/App/Plugins.h"

namespace {

host::Plugin& RequirePlugin(host::Plugin* plugin) {
    if (!plugin) throw host::Error("The function set has no plug-in", MStatus::kFailure);
    return *plugin;
}

void RefuseUnless(bool done, const MString& name) {
    if (!done)
        throw host::Error(std::string("Cannot register or remove ") + name.asChar(), MStatus::kFailure);
}

}  // namespace

MFnPlugin::MFnPlugin(MObject& plugin, const char* vendor, const char* version, const char*, MStatus* status)
    : plugin_(host::Answer(HOST_CALL, status, [&] { return &host::ObjectOf<host::Plugin>(plugin); })) {
    if (!plugin_ || plugin_->initialized) return;
    plugin_->vendor = MString(vendor).asChar();
    plugin_->version = MString(version).asChar();
}

MStatus MFnPlugin::registerCommand(const MString& name, MCreatorFunction creator,
                                   MCreateSyntaxFunction syntax) {
    return host::Attempt(HOST_CALL, [&] {
        const host::CommandRunner runner{&RequirePlugin(plugin_), creator, syntax};
        RefuseUnless(creator && host::mel::AddCommand(name.asChar(), runner), name);
        plugin_->commands.insert(name.asChar());
    });
}

MStatus MFnPlugin::deregisterCommand(const MString& name) {
    return host::Attempt(HOST_CALL, [&] {
        RefuseUnless(RequirePlugin(plugin_).commands.erase(name.asChar()), name);
        host::mel::RemoveCommand(name.asChar());
    });
}

MStatus MFnPlugin::registerFileTranslator(const MString& name, char*, MCreatorFunction creator, char*,
                                          char* defaultOptions, bool) {
    return host::Attempt(HOST_CALL, [&] {
        host::Plugin& plugin = RequirePlugin(plugin_);
        RefuseUnless(creator && !host::FindTranslatorOwner(name.asChar()), name);
        std::unique_ptr<MPxFileTranslator> translator(static_cast<MPxFileTranslator*>(creator()));
        RefuseUnless(translator != nullptr, name);
        plugin.translators[name.asChar()] = {std::move(translator), MString(defaultOptions).asChar()};
    });
}

MStatus MFnPlugin::deregisterFileTranslator(const MString& name) {
    return host::Attempt(
        HOST_CALL, [&] { RefuseUnless(RequirePlugin(plugin_).translators.erase(name.asChar()), name); });
}

MString MFnPlugin::name(MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return MString(RequirePlugin(plugin_).name.c_str()); });
}
