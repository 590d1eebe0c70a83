#include "host/App/Plugins.h"

#include <filesystem>
#include <utility>

#include "host/Api/Access.h"
#include "host/App/Modules.h"
#include "host/App/Paths.h"
#include "host/App/Platform.h"
#include "host/Mel/Command.h"

namespace host {
namespace {

namespace fs = std::filesystem;

PluginMap& PluginTable() {
    // Never destroyed: at exit the statics of a plug-in are gone before those of the host.
    static auto& table = *new PluginMap;
    return table;
}

std::string PluginName(const std::string& nameOrPath) { return TextOf(PathOf(nameOrPath).stem()); }

std::vector<fs::path> PluginFolders() {
    std::vector<fs::path> folders = SearchPath("MAYA_PLUG_IN_PATH", "plug-ins");
    const fs::path program = platform::ProgramFolder();
    if (!program.empty()) folders.push_back(program.parent_path() / "plug-ins");
    return folders;
}

/// A path with a folder counts from the current folder, and a bare name is looked for in the search path.
fs::path FindLibrary(const std::string& nameOrPath) {
    fs::path file = PathOf(nameOrPath);
    if (!file.has_extension()) file += platform::kPluginExtension;
    std::error_code error;
    for (const fs::path& folder : file.has_parent_path() ? std::vector<fs::path>{"."} : PluginFolders()) {
        if (fs::is_regular_file(folder / file, error))
            return fs::absolute(folder / file, error).lexically_normal();
    }
    throw Error("Plug-in \"" + nameOrPath + "\" was not found on MAYA_PLUG_IN_PATH.");
}

void* RequireSymbol(const Plugin& plugin, const char* symbol) {
    void* address = platform::FindSymbol(plugin.library, symbol);
    if (!address) throw Error("Plug-in \"" + plugin.name + "\" does not export " + symbol + ".");
    return address;
}

void CallEntry(Plugin& plugin, PluginEntry entry, const char* entryName) {
    const PluginCall call(plugin);
    if (!entry(ToObject(plugin))) throw Error(std::string(entryName) + " of \"" + plugin.name + "\" failed.");
}

void Initialize(const std::shared_ptr<Plugin>& plugin, PluginEntry initialize) {
    if (!PluginTable().emplace(platform::ComparableName(plugin->name), plugin).second) {
        throw Error("A plug-in named \"" + plugin->name + "\" is loaded already.");
    }
    CallEntry(*plugin, initialize, "initializePlugin");
    plugin->initialized = true;
}

void Discard(Plugin& plugin) {
    plugin.Close();
    PluginTable().erase(PluginTable().find(platform::ComparableName(plugin.name)));
}

}  // namespace

Plugin::~Plugin() { Close(); }

void Plugin::Close() {
    for (const std::string& command : commands) mel::RemoveCommand(command);
    commands.clear();
    translators.clear();
    if (void* handle = std::exchange(library, nullptr)) platform::CloseLibrary(handle);
}

std::string LoadPlugin(const std::string& nameOrPath) {
    if (const Plugin* known = FindPlugin(nameOrPath)) {
        if (known->initialized) return known->name;
        UnloadPlugin(nameOrPath);
    }
    const auto plugin = std::make_shared<Plugin>();
    plugin->name = PluginName(nameOrPath);
    const fs::path file = FindLibrary(nameOrPath);
    plugin->path = TextOf(file);
    std::string reason;
    plugin->library = platform::OpenLibrary(file, reason);
    if (!plugin->library) throw Error("Plug-in \"" + plugin->name + "\" cannot be opened: " + reason);
    plugin->apiVersion = static_cast<const char*>(RequireSymbol(*plugin, "MApiVersion"));
    plugin->uninitialize = reinterpret_cast<PluginEntry>(RequireSymbol(*plugin, "uninitializePlugin"));
    Initialize(plugin, reinterpret_cast<PluginEntry>(RequireSymbol(*plugin, "initializePlugin")));
    return plugin->name;
}

void LoadLinkedPlugin(const std::string& name, PluginEntry initialize, PluginEntry uninitialize) {
    const auto plugin = std::make_shared<Plugin>();
    plugin->name = name;
    plugin->uninitialize = uninitialize;
    Initialize(plugin, initialize);
}

void UnloadPlugin(const std::string& nameOrPath) {
    Plugin* plugin = FindPlugin(nameOrPath);
    if (!plugin) throw Error("Plug-in \"" + nameOrPath + "\" is not loaded.");
    if (plugin->callsInProgress > 0) throw Error("Plug-in \"" + plugin->name + "\" is in use.");
    if (plugin->initialized) CallEntry(*plugin, plugin->uninitialize, "uninitializePlugin");
    Discard(*plugin);
}

void UnloadAllPlugins() {
    while (!PluginTable().empty()) {
        Plugin& plugin = *PluginTable().begin()->second;
        if (plugin.initialized) plugin.uninitialize(ToObject(plugin));
        Discard(plugin);
    }
}

Plugin* FindPlugin(const std::string& nameOrPath) {
    const auto found = PluginTable().find(platform::ComparableName(PluginName(nameOrPath)));
    return found == PluginTable().end() ? nullptr : found->second.get();
}

Plugin* FindTranslatorOwner(const std::string& translator) {
    for (const auto& [name, plugin] : PluginTable()) {
        if (plugin->translators.contains(translator)) return plugin.get();
    }
    return nullptr;
}

const PluginMap& AllPlugins() { return PluginTable(); }

}  // namespace host
