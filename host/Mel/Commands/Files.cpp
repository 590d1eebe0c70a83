// Plug-ins, the files that their translators read and write, and the folders that those lie in.

#include <maya/MFileIO.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/App/Paths.h"
#include "host/App/Plugins.h"
#include "host/App/Settings.h"
#include "host/Mel/Scene.h"

namespace host::mel {
namespace {

/// How much of a file a translator is shown to recognise it by.
constexpr size_t kFileHeadSize = 512;

Value LoadPluginCommand(const Call& call) {
    std::vector<std::string> names;
    for (const Value& name : call.Objects()) names.push_back(LoadPlugin(name.ToString()));
    return names;
}

Value UnloadPluginCommand(const Call& call) {
    for (const Value& name : call.Objects()) UnloadPlugin(name.ToString());
    return {};
}

Value PluginInfo(const Call& call) {
    call.Get("query");
    if (call.Has("listPlugins")) {
        std::vector<std::string> names;
        for (const auto& [key, loaded] : AllPlugins()) {
            if (loaded->initialized) names.push_back(loaded->name);
        }
        return names;
    }
    if (call.Objects().empty()) throw Error("pluginInfo needs the name of a plug-in, or -listPlugins.");
    const Plugin* plugin = FindPlugin(call.Object(0));
    if (call.Has("loaded")) return plugin && plugin->initialized;
    if (!plugin) throw Error("Plug-in \"" + call.Object(0) + "\" is not loaded.");
    if (call.Has("path")) return plugin->path;
    if (call.Has("vendor")) return plugin->vendor;
    if (call.Has("version")) return plugin->version;
    if (call.Has("apiVersion")) return plugin->apiVersion;
    if (call.Has("command"))
        return std::vector<std::string>(plugin->commands.begin(), plugin->commands.end());
    call.Get("translator");
    std::vector<std::string> translators;
    for (const auto& [name, translator] : plugin->translators) translators.push_back(name);
    return translators;
}

MFileObject FileObjectAt(const std::filesystem::path& path) {
    std::error_code error;
    MFileObject file;
    file.setFullName(TextOf(std::filesystem::absolute(path, error)).c_str());
    return file;
}

/// The reading translator that is surest of the file.
std::string IdentifyFileType(const MFileObject& file) {
    char head[kFileHeadSize] = {};
    const auto size = static_cast<short>(
        std::ifstream(PathOf(file.fullName().asChar()), std::ios::binary).read(head, sizeof head).gcount());
    std::string type;
    MPxFileTranslator::MFileKind surest = MPxFileTranslator::kNotMyFileType;
    for (const auto& [pluginName, plugin] : AllPlugins()) {
        for (const auto& [name, translator] : plugin->translators) {
            if (!translator.object->haveReadMethod()) continue;
            const MPxFileTranslator::MFileKind kind = translator.object->identifyFile(file, head, size);
            if (kind < surest) type = name;
            surest = std::min(surest, kind);
        }
    }
    if (type.empty()) throw Error(std::string("Unrecognized file type: ") + file.fullName().asChar());
    return type;
}

/// A translator for the length of one command, with the options that it is to get.
struct TranslatorUse {
    TranslatorUse(const std::string& type, const Call& call)
        : owner(OwnerOf(type)),
          inUse(owner),
          translator(*owner.translators.at(type).object),
          options(call.String("options", owner.translators.at(type).defaultOptions).c_str()) {}

    static Plugin& OwnerOf(const std::string& type) {
        Plugin* plugin = FindTranslatorOwner(type);
        if (!plugin) throw Error("Invalid file type: " + type);
        return *plugin;
    }

    Plugin& owner;
    PluginCall inUse;
    MPxFileTranslator& translator;
    MString options;
};

std::string ImportFile(const Call& call) {
    const MFileObject file = FileObjectAt(PathOf(call.Object(0)));
    std::string path = file.fullName().asChar();
    if (!file.exists()) throw Error("File not found: " + path);
    const TranslatorUse use(call.Has("type") ? call.String("type") : IdentifyFileType(file), call);
    if (!use.translator.haveReadMethod()) throw Error("Files of this type cannot be read.");
    if (!use.translator.reader(file, use.options, MPxFileTranslator::kImportAccessMode))
        throw Error("Could not read " + path);
    return path;
}

std::string ExportFile(const Call& call) {
    const TranslatorUse use(call.Get("type").ToString(), call);
    if (!use.translator.haveWriteMethod()) throw Error("Files of this type cannot be written.");
    const bool selected = call.Has("exportSelected");
    if (selected && ActiveSelection().isEmpty()) throw Error("Nothing is selected.");

    std::filesystem::path target = PathOf(call.Object(0));
    if (!target.has_extension()) target.replace_extension(use.translator.defaultExtension().asChar());
    const MFileObject file = FileObjectAt(target);
    std::string path = file.fullName().asChar();
    if (file.exists() && !call.Has("force")) throw Error("It takes -force to replace " + path);
    const auto mode =
        selected ? MPxFileTranslator::kExportActiveAccessMode : MPxFileTranslator::kExportAccessMode;
    if (!use.translator.writer(file, use.options, mode)) throw Error("Could not write " + path);
    return path;
}

Value NewFile(const Call& call) {
    const std::vector<Node*> nodes = AllNodes();
    const bool untouched =
        std::all_of(nodes.begin(), nodes.end(), [](const Node* node) { return node->isDefault; });
    if (!untouched && !call.Has("force"))
        throw Error("There are unsaved changes; it takes -force to drop them.");
    StartNewFile();
    return "untitled";
}

Value FileCommand(const Call& call) {
    const int transfers = call.Has("import") + call.Has("exportAll") + call.Has("exportSelected");
    if (transfers + call.Has("new") + call.Has("rename") + call.Has("sceneName") != 1) {
        throw Error(
            "Expected one of -new, -import, -exportAll, -exportSelected, -rename and -query -sceneName.");
    }
    if (call.Has("query") != call.Has("sceneName")) throw Error("-query and -sceneName go only together.");
    if (call.Objects().size() != static_cast<size_t>(transfers)) {
        throw Error(transfers ? "Expected the name of a file." : "Unexpected argument " + call.Object(0));
    }
    if (transfers) return call.Has("import") ? ImportFile(call) : ExportFile(call);
    if (call.Has("new")) return NewFile(call);
    if (call.Has("rename")) TheSceneSettings().file = call.String("rename");
    return TheSceneSettings().file.empty() ? "" : MFileIO::currentFile().asChar();
}

Value WorkingFolder(const Call& /*call*/) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) throw Error(error.message());
    return TextOf(folder);
}

/// Answers whether the folder is there afterwards.
Value SystemFile(const Call& call) {
    call.Get("makeDir");
    std::error_code error;
    std::filesystem::create_directories(PathOf(call.Object(0)), error);
    return !error;
}

const CommandFamily kFileCommands{
    {"pwd", WorkingFolder},
    {"sysFile", SystemFile, {1, 1}, {{"md", "makeDir"}}},
    {"loadPlugin", LoadPluginCommand, {1, kMany}, {{"qt", "quiet"}}},
    {"unloadPlugin", UnloadPluginCommand, {1, kMany}},
    {"pluginInfo",
     PluginInfo,
     {0, 1},
     {kQueryFlag,
      {"ls", "listPlugins", "", Flag::kQueryable},
      {"l", "loaded", "", Flag::kQueryable},
      {"p", "path", "", Flag::kQueryable},
      {"vd", "vendor", "", Flag::kQueryable},
      {"v", "version", "", Flag::kQueryable},
      {"av", "apiVersion", "", Flag::kQueryable},
      {"c", "command", "", Flag::kQueryable},
      {"t", "translator", "", Flag::kQueryable}}},
    {"file",
     FileCommand,
     {0, 1},
     {kQueryFlag,
      {"new", "new"},
      {"f", "force"},
      {"i", "import"},
      {"ea", "exportAll"},
      {"es", "exportSelected"},
      {"typ", "type", "s"},
      {"op", "options", "s"},
      {"rn", "rename", "s"},
      {"sn", "sceneName", "", Flag::kQueryable}}},
};

}  // namespace
}  // namespace host::mel
