#include <YRT/Core/FileLogger.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/Core/Version.h>
#include <YRT/Platform/Platform.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include "importer/Status.h"
#include "importer/Translator.h"

namespace {

constexpr const char* kTranslatorName = "YRT Import";

/// Receives the library's messages for as long as the plug-in is in memory.
YRT::XFileLogger ImportLogger;

/// The loaded plug-in that has registered the translator; empty if there is none.
MString TranslatorOwner() {
    MStringArray plugins;
    MGlobal::executeCommand("pluginInfo -q -listPlugins", plugins);
    for (unsigned i = 0; i < plugins.length(); ++i) {
        MStringArray translators;
        MGlobal::executeCommand("pluginInfo -q -translator \"" + plugins[i] + "\"", translators);
        for (unsigned j = 0; j < translators.length(); ++j) {
            if (translators[j] == kTranslatorName) return plugins[i];
        }
    }
    return {};
}

/// Both builds of the importer register the one translator, so only one of them can be loaded at a time.
void ShowWhyNotRegistered(const MFnPlugin& plugin) {
    const MString owner = TranslatorOwner();
    if (owner.length() == 0) return;
    MGlobal::displayError(MString("The translator \"") + kTranslatorName + "\" is registered already, by \"" +
                          owner + "\", which imports the same files: unload it to load \"" + plugin.name() +
                          "\" in its place.");
}

}  // namespace

MStatus initializePlugin(MObject object) {
    return YRT::Importer::WithoutExceptions([&] {
        MGlobal::displayInfo(YRT::GetBanner("Maya Importer").c_str());

        MFnPlugin plugin(object, "Quorvane", "3.0", "Any");
        char pixmap[] = "none";  // Maya does not take it as a constant
        const MStatus status =
            plugin.registerFileTranslator(kTranslatorName, pixmap, YRT::Importer::YRTImport::creator);
        if (!status) {
            status.perror("Import::registerFileTranslator");
            ShowWhyNotRegistered(plugin);
            return status;
        }
        // Only now, so that a build refused beside the other leaves the log that they share as it was.
        ImportLogger.SetFile(YRT::Platform::PrepareImportLogPath().c_str(), true);
        YRT::RegisterTypes(&ImportLogger);
        return status;
    });
}

MStatus uninitializePlugin(MObject object) {
    YRT::UnregisterTypes();

    MFnPlugin plugin(object);
    const MStatus status = plugin.deregisterFileTranslator(kTranslatorName);
    if (!status) status.perror("Import::deregisterFileTranslator");
    return status;
}
