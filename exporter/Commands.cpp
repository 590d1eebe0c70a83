#include "exporter/Commands.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MFileObject.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "exporter/Check.h"
#include "exporter/ExporterCore.h"
#include "exporter/Takes.h"

namespace YRTExport {
namespace {

/// The core of `yrtInit`, which `TerminateExport` deletes. A smart pointer would do so when Maya quits with
/// the plug-in loaded, and run MEL in a program that is half gone.
ExporterCore* gExporterCore = nullptr;
bool gIsExporting = false;

MStatus ToStatus(bool succeeded) { return succeeded ? MS::kSuccess : MS::kFailure; }

MStatus FailWith(const std::string& message) {
    ShowError(message);
    return MS::kFailure;
}

MStatus FailUninitialised(const std::string& command) {
    return FailWith(command + " - exporter core has not been initialised. You need to call yrtInit first");
}

template <class Step>
MStatus WithoutExceptions(Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return FailWith("The export failed: there is not enough memory");
    } catch (const std::exception& error) {
        return FailWith(std::string("The export failed: ") + error.what());
    }
}

/// For a step that makes, uses or ends a core. The MEL of an options file runs in the middle of such steps,
/// and must not pull the core away from under them.
template <class Step>
MStatus Exclusively(const std::string& caller, Step step) {
    if (gIsExporting) return FailWith(caller + " - cannot be used while an export is running");
    const YRT::ScopedValue exporting(gIsExporting, true);
    return step();
}

bool ExportWithOwnCore(const std::string& path, const MString& options, bool selectionOnly) {
    const std::unique_ptr<ExporterCore> core = ExporterCore::Create(ExportOptions(options.asChar()));
    if (!core) return false;
    if (!selectionOnly) return core->ExportAll(path);

    MSelectionList selection;
    YRT_TRY(MGlobal::getActiveSelectionList(selection));
    core->AddNodes(selection);
    gTakes.clear();
    core->AddDefaultTake();
    return core->Write(path);
}

MSyntax NewSyntaxWithObjects() {
    MSyntax syntax;
    syntax.setObjectType(MSyntax::kSelectionList, 0);
    syntax.useSelectionAsDefault(true);
    return syntax;
}

MString AsOneWord(const MString& text) {
    std::string word = text.asChar();
    std::replace_if(
        word.begin(), word.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }, '_');
    return word.c_str();
}

}  // namespace

void TerminateExport() {
    delete std::exchange(gExporterCore, nullptr);
    gTakes.clear();
}

MStatus MayaFileTranslator::reader(const MFileObject&, const MString&, FileAccessMode) {
    std::cerr << "Read method as yet unimplimented\n" << std::endl;
    return MS::kFailure;
}

MStatus MayaFileTranslator::writer(const MFileObject& file, const MString& options, FileAccessMode mode) {
    const auto write = [&] {
        if (!gExporterCore) gTakes.clear();
        const YRT::ScopedValue ownTakes(gTakes, {});
        return ToStatus(
            ExportWithOwnCore(file.fullName().asChar(), options, mode == kExportActiveAccessMode));
    };
    return WithoutExceptions([&] { return Exclusively("YRT Export", write); });
}

MStatus ExporterCommand::doIt(const MArgList& arguments) {
    return WithoutExceptions([&] { return Run(arguments); });
}

MStatus MayaOptionHack::Run(const MArgList& arguments) {
    const ExportOptions options(arguments.asString(0).asChar());
    if (options.status != ExportOptions::kOk) {
        displayError("Unable to parse argument string\n");
        return MS::kFailure;
    }
    MStringArray strings;
    options.ToStringArray(strings);
    setResult(strings);
    return MS::kSuccess;
}

MStatus YRTInitExport::Run(const MArgList&) {
    if (gExporterCore)
        return FailWith(
            "yrtInit - yrt has already been initialised. You may have been missing a call to yrtTerminate");
    return Exclusively("yrtInit", [] {
        gExporterCore = ExporterCore::Create(ExportOptions()).release();
        return ToStatus(gExporterCore != nullptr);
    });
}

MStatus YRTTerminateCommand::Run(const MArgList&) {
    if (!gExporterCore) return FailWith("yrtTerminate - yrt has not been initialised.");
    return Exclusively("yrtTerminate", [] {
        TerminateExport();
        return MStatus();
    });
}

MSyntax YRTExportCommand::newSyntax() {
    MSyntax syntax = NewSyntaxWithObjects();
    syntax.addFlag("-s", "-save", MSyntax::kString);
    return syntax;
}

MStatus YRTExportCommand::Run(const MArgList& arguments) {
    if (!gExporterCore) return FailUninitialised("yrtExport");
    MStatus status;
    const MArgDatabase parsed(syntax(), arguments, &status);
    if (!status) return status;

    return Exclusively("yrtExport", [&] {
        if (parsed.isFlagSet("-save")) {
            MString path;
            parsed.getFlagArgument("-save", 0, path);
            // A failed save adds no take to those of the next one.
            const std::vector<TakeInfo> takes = gTakes;
            gExporterCore->AddDefaultTake();
            const bool written = gExporterCore->Write(path.asChar());
            if (!written) gTakes = takes;
            setResult(written);
        } else {
            MSelectionList objects;
            parsed.getObjects(objects);
            gExporterCore->AddNodes(objects);
        }
        GetSceneNodeTable()->PublishIds();
        return MStatus();
    });
}

MSyntax YRTAnimationCommand::newSyntax() {
    MSyntax syntax = NewSyntaxWithObjects();
    syntax.addFlag("-tn", "-takeName", MSyntax::kString);
    syntax.addFlag("-s", "-startTime", MSyntax::kTime);
    syntax.addFlag("-e", "-endTime", MSyntax::kTime);
    syntax.addFlag("-n", "-nodes");
    return syntax;
}

MStatus YRTAnimationCommand::Run(const MArgList& arguments) {
    MStatus status;
    const MArgDatabase parsed(syntax(), arguments, &status);
    if (!status) return status;

    TakeInfo take;
    if (parsed.isFlagSet("-startTime") && parsed.isFlagSet("-endTime")) {
        MTime start, end;
        parsed.getFlagArgument("-startTime", 0, start);
        parsed.getFlagArgument("-endTime", 0, end);
        take.range.emplace(start, end);
    }
    MString name;
    if (parsed.isFlagSet("-takeName")) parsed.getFlagArgument("-takeName", 0, name);
    if (name.length() != 0) take.name = AsOneWord(name);
    if (parsed.isFlagSet("-nodes")) parsed.getObjects(take.nodes);
    gTakes.push_back(std::move(take));
    return MS::kSuccess;
}

MStatus YRTAttributeCommand::Run(const MArgList&) {
    return gExporterCore ? MStatus() : FailUninitialised("yrtAttribute");
}

}  // namespace YRTExport
