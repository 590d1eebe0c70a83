// The smallest plug-in that uses all the ways in: a command, and a translator for files of node names.

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>
#include <maya/MPxFileTranslator.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>
#include <maya/MTime.h>

#include <fstream>
#include <string>

namespace {

int gCalls = 0;

/// Gives the number of its calls so far, its -time in seconds and its objects. -runMel runs MEL in between.
class ProbeCommand : public MPxCommand {
public:
    static void* creator() { return new ProbeCommand; }

    static MSyntax newSyntax() {
        MSyntax syntax;
        syntax.addFlag("-t", "-time", MSyntax::kTime);
        syntax.addFlag("-r", "-runMel", MSyntax::kString);
        syntax.setObjectType(MSyntax::kSelectionList, 0);
        syntax.useSelectionAsDefault(true);
        return syntax;
    }

    MStatus doIt(const MArgList& arguments) override {
        MStatus status;
        const MArgDatabase database(syntax(), arguments, &status);
        if (!status) return status;

        MTime time;
        if (database.isFlagSet("-t")) database.getFlagArgument("-time", 0, time);
        MSelectionList objects;
        database.getObjects(objects);
        MStringArray result;
        objects.getSelectionStrings(result);
        result.insert(MString() + time.as(MTime::kSeconds), 0);
        result.insert(MString() + ++gCalls, 0);
        setResult(result);

        MString script;
        return database.getFlagArgument("-r", 0, script) ? MGlobal::executeCommand(script) : status;
    }
};

/// The options on the first line, then a transform's name on each.
class NamesTranslator : public MPxFileTranslator {
public:
    static void* creator() { return new NamesTranslator; }

    bool haveReadMethod() const override { return true; }
    bool haveWriteMethod() const override { return true; }
    MString defaultExtension() const override { return "names"; }

    MFileKind identifyFile(const MFileObject&, const char* buffer, short size) const override {
        return size > 0 && buffer[0] == '#' ? kIsMyFileType : kNotMyFileType;
    }

    MStatus writer(const MFileObject& file, const MString& options, FileAccessMode mode) override {
        MStringArray names;
        MGlobal::executeCommand(mode == kExportActiveAccessMode ? "ls -sl" : "ls -type transform", names);
        std::ofstream stream(file.fullName().asChar());
        stream << '#' << options << '\n';
        for (unsigned i = 0; i < names.length(); ++i) stream << names[i] << '\n';
        return stream ? MS::kSuccess : MS::kFailure;
    }

    MStatus reader(const MFileObject& file, const MString&, FileAccessMode) override {
        std::ifstream stream(file.fullName().asChar());
        std::string line;
        MStatus status = std::getline(stream, line) ? MS::kSuccess : MS::kFailure;
        while (status && std::getline(stream, line)) {
            status = MGlobal::executeCommand(MString("createNode transform -name ") + line.c_str());
        }
        return status;
    }
};

}  // namespace

MStatus initializePlugin(MObject object) {
    MFnPlugin plugin(object, "Tests", "1.0");
    const MStatus status = plugin.registerCommand("probe", ProbeCommand::creator, ProbeCommand::newSyntax);
    char pixmap[] = "none";
    char defaultOptions[] = "plain";
    return status ? plugin.registerFileTranslator("Names", pixmap, NamesTranslator::creator, nullptr,
                                                  defaultOptions)
                  : status;
}

MStatus uninitializePlugin(MObject object) {
    MFnPlugin plugin(object);
    const MStatus status = plugin.deregisterFileTranslator("Names");
    return status ? plugin.deregisterCommand("probe") : status;
}
