#pragma once

#include <maya/MPxCommand.h>
#include <maya/MPxFileTranslator.h>
#include <maya/MSyntax.h>

// The two ways to export: the translator does it in one call, and the commands step by step.
namespace YRTExport {

class MayaFileTranslator final : public MPxFileTranslator {
public:
    static void* creator() { return new MayaFileTranslator; }

    MStatus reader(const MFileObject& file, const MString& options, FileAccessMode mode) override;
    /// Leaves what `yrtInit` has begun as it is.
    MStatus writer(const MFileObject& file, const MString& options, FileAccessMode mode) override;
    bool haveReadMethod() const override { return false; }
    bool haveWriteMethod() const override { return true; }
    MString defaultExtension() const override { return "yrt"; }
    MString filter() const override { return "*.yrt"; }
};

/// A command that cannot be undone, and from which no exception reaches Maya.
class ExporterCommand : public MPxCommand {
public:
    MStatus doIt(const MArgList& arguments) final;
    bool isUndoable() const final { return false; }

private:
    virtual MStatus Run(const MArgList& arguments) = 0;
};

/// `mexOptionHack "-anim=0;"` gives the options as flags and values in turn.
class MayaOptionHack final : public ExporterCommand {
    MStatus Run(const MArgList& arguments) override;
};

/// `yrtInit` begins an export with the options of the option variable.
class YRTInitExport final : public ExporterCommand {
    MStatus Run(const MArgList& arguments) override;
};

/// `yrtTerminate` ends it.
class YRTTerminateCommand final : public ExporterCommand {
    MStatus Run(const MArgList& arguments) override;
};

/// `yrtExport [objects]` adds nodes; `yrtExport -save path` writes them and gives whether that succeeded.
class YRTExportCommand final : public ExporterCommand {
public:
    static MSyntax newSyntax();

private:
    MStatus Run(const MArgList& arguments) override;
};

/// `yrtAnimation [-takeName name] [-startTime time -endTime time] [-nodes objects]` adds a take.
class YRTAnimationCommand final : public ExporterCommand {
public:
    static MSyntax newSyntax();

private:
    MStatus Run(const MArgList& arguments) override;
};

/// `yrtAttribute` only tells whether an export has been begun.
class YRTAttributeCommand final : public ExporterCommand {
    MStatus Run(const MArgList& arguments) override;
};

inline MSyntax NewEmptySyntax() { return {}; }

/// Ends what `yrtInit` has begun, if anything, and drops the takes.
void TerminateExport();

}  // namespace YRTExport
