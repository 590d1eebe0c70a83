#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

class MCommandResult;
class MDoubleArray;
class MIntArray;
class MObject;
class MSelectionList;
class MStringArray;
class MTime;

/// Messages, MEL, the active selection and option variables.
class MGlobal {
public:
    enum ListAdjustment { kReplaceList, kXORWithList, kAddToList, kRemoveFromList };

    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);

    /// A command that fails shows its error. One whose result has another type than `result` has run, and
    /// fails.
    static MStatus executeCommand(const MString& command, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, MCommandResult& result, bool display = false,
                                  bool undo = false);
    static MStatus executeCommand(const MString& command, int& result, bool display = false,
                                  bool undo = false);
    static MStatus executeCommand(const MString& command, MString& result, bool display = false,
                                  bool undo = false);
    static MStatus executeCommand(const MString& command, MStringArray& result, bool display = false,
                                  bool undo = false);

    static MStatus getActiveSelectionList(MSelectionList& list);
    static MStatus setActiveSelectionList(const MSelectionList& list,
                                          ListAdjustment adjustment = kReplaceList);
    /// A name that is missing or ambiguous fails and leaves the selection as it is.
    static MStatus selectByName(const MString& name, ListAdjustment adjustment = kAddToList);

    /// Sets the current time; a plain number counts in the UI unit.
    static MStatus viewFrame(const MTime& time);
    static MStatus viewFrame(double frame);

    /// False, with `value` untouched, if there is no such variable.
    static bool getOptionVarValue(const MString& name, MString& value);
};
