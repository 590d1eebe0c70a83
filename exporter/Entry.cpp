// What Maya calls when it loads and unloads the exporter.

#include <YRT/Core/Version.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>

#include "exporter/Commands.h"
#include "exporter/ExportOptions.h"

using namespace YRTExport;

namespace {

template <class Command>
void* Create() {
    return new Command;
}

constexpr const char* kTranslatorName = "YRT Export";

constexpr struct {
    const char* name;
    MCreatorFunction create;
    MCreateSyntaxFunction newSyntax;
} kCommands[] = {
    {"mexOptionHack", Create<MayaOptionHack>, nullptr},
    {"yrtInit", Create<YRTInitExport>, NewEmptySyntax},
    {"yrtTerminate", Create<YRTTerminateCommand>, NewEmptySyntax},
    {"yrtExport", Create<YRTExportCommand>, YRTExportCommand::newSyntax},
    {"yrtAnimation", Create<YRTAnimationCommand>, YRTAnimationCommand::newSyntax},
    {"yrtAttribute", Create<YRTAttributeCommand>, NewEmptySyntax},
};

MStatus Reported(const MStatus& status, const MString& step) {
    if (!status) status.perror(step);
    return status;
}

}  // namespace

MStatus initializePlugin(MObject object) {
    MGlobal::displayInfo(YRT::GetBanner("Maya Exporter").c_str());
    MFnPlugin plugin(object, "Quorvane", YRT::GetVersionString().c_str(), "Any");
    for (const auto& command : kCommands) {
        const MStatus status = plugin.registerCommand(command.name, command.create, command.newSyntax);
        if (!status) return Reported(status, command.name);
    }
    // Maya does not take these texts as constants.
    char pixmap[] = "none";
    char optionsScript[] = "MayaFileExportScript";
    std::string defaultOptions = ExportOptions::DefaultString();
    return Reported(plugin.registerFileTranslator(kTranslatorName, pixmap, MayaFileTranslator::creator,
                                                  optionsScript, defaultOptions.data(), false),
                    "YRT::MayaFileTranslator::registerFileTranslator");
}

MStatus uninitializePlugin(MObject object) {
    TerminateExport();
    MFnPlugin plugin(object);
    MStatus status = Reported(plugin.deregisterFileTranslator(kTranslatorName),
                              "YRT::MayaFileTranslator::deregisterFileTranslator");
    // From the second command round to the first.
    for (std::size_t i = 1; status && i <= std::size(kCommands); ++i) {
        const MString name = kCommands[i % std::size(kCommands)].name;
        status = Reported(plugin.deregisterCommand(name), name + " - deregister");
    }
    return status;
}
