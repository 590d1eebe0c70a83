#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>

class MArgList;
class MStringArray;

namespace host {
struct CommandRunner;
}

/// The base of a plug-in's MEL command. The host makes one object for each call.
class MPxCommand {
public:
    virtual ~MPxCommand();

    virtual MStatus doIt(const MArgList& arguments) = 0;
    virtual MStatus undoIt() { return MS::kFailure; }
    virtual MStatus redoIt() { return MS::kFailure; }
    virtual bool isUndoable() const { return false; }
    virtual bool hasSyntax() const { return hasSyntax_; }

    /// The syntax that the command was registered with.
    MSyntax syntax() const { return syntax_; }

    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);

    /// The result of the command that is running.
    static void clearResult();
    static void setResult(bool result);
    static void setResult(int result);
    static void setResult(double result);
    static void setResult(const char* result);
    static void setResult(const MString& result);
    static void setResult(const MStringArray& result);

private:
    friend host::CommandRunner;

    MSyntax syntax_;
    bool hasSyntax_ = false;
};
