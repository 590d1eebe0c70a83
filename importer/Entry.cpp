#include <YRT/Core/FileLogger.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/Core/Version.h>
#include <YRT/Platform/Platform.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>

#include "importer/Status.h"
#include "importer/Translator.h"

namespace {

constexpr const char* kTranslatorName = "YRT Import";

/// Receives the library's messages for as long as the plug-in is in memory.
YRT::XFileLogger ImportLogger;

}  // namespace

MStatus initializePlugin(MObject object) {
    return YRT::Importer::WithoutExceptions([&] {
        ImportLogger.SetFile(YRT::Platform::PrepareImportLogPath().c_str(), true);
        YRT::RegisterTypes(&ImportLogger);
        MGlobal::displayInfo(YRT::GetBanner("Maya Importer").c_str());

        MFnPlugin plugin(object, "Quorvane", "3.0", "Any");
        char pixmap[] = "none";  // Maya does not take it as a constant
        const MStatus status =
            plugin.registerFileTranslator(kTranslatorName, pixmap, YRT::Importer::YRTImport::creator);
        if (!status) status.perror("Import::registerFileTranslator");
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
