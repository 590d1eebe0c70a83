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
    virtual bool isUndoable() const { return false; }

    /// The syntax that the command was registered with.
    MSyntax syntax() const { return syntax_; }

    static void displayError(const MString& text);

    /// The result of the command that is running. Without its overload, a value would be taken for a bool.
    static void setResult(bool result);
    static void setResult(int result);
    static void setResult(double result);
    static void setResult(const char* result);
    static void setResult(const MString& result);
    static void setResult(const MStringArray& result);

private:
    friend host::CommandRunner;

    MSyntax syntax_;
};
