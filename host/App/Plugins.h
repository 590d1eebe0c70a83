#pragma once

#include <maya/MObject.h>
#include <maya/MPxFileTranslator.h>
#include <maya/MStatus.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/Graph/Object.h"

namespace host {

struct Translator {
    std::unique_ptr<MPxFileTranslator> object;
    std::string defaultOptions;
};

using PluginEntry = MStatus (*)(MObject);

/// A plug-in and all that it has registered, which goes before its code does.
struct Plugin final : Object {
    ~Plugin() override;
    MFn::Type ApiType() const override { return MFn::kPlugin; }

    /// Takes back what is still registered and closes the library.
    void Close();

    std::string name;
    std::string path;  ///< The library's full path; empty for a plug-in that is linked into the program.
    std::string apiVersion, vendor, version;
    void* library = nullptr;  ///< Null for a plug-in that is linked into the program.
    PluginEntry uninitialize = nullptr;
    bool initialized = false;
    int callsInProgress = 0;
    std::set<std::string> commands;
    std::map<std::string, Translator> translators;
};

/// Keeps a plug-in from being unloaded while its code runs.
class PluginCall {
public:
    explicit PluginCall(Plugin& plugin) : plugin_(plugin) { ++plugin_.callsInProgress; }
    ~PluginCall() { --plugin_.callsInProgress; }
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

private:
    Plugin& plugin_;
};

/// Opens a shared library by a path from the current folder, or by name in MAYA_PLUG_IN_PATH, the modules'
/// plug-ins/ and then "../plug-ins" beside the program, and initialises it. Gives the plug-in's name; loading
/// it again does nothing. Throws `Error`. What a failed `initializePlugin` has registered stays until the
/// plug-in is loaded anew or unloaded.
std::string LoadPlugin(const std::string& nameOrPath);
/// The same for entry points that are part of the program.
void LoadLinkedPlugin(const std::string& name, PluginEntry initialize, PluginEntry uninitialize);
/// Throws `Error`, and leaves the plug-in loaded, when its `uninitializePlugin` fails.
void UnloadPlugin(const std::string& nameOrPath);
/// Unloads even those that refuse.
void UnloadAllPlugins();

/// By the name as the system compares file names: on Windows, "SceneOut" is "sceneout".
using PluginMap = std::map<std::string, std::shared_ptr<Plugin>>;

/// Null if there is none.
Plugin* FindPlugin(const std::string& nameOrPath);
/// The plug-in that has registered the translator, or null.
Plugin* FindTranslatorOwner(const std::string& translator);
const PluginMap& AllPlugins();

}  // namespace host
