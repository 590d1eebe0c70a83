#pragma once

#include <maya/MStatus.h>

#include <memory>

class MArgList;
class MSelectionList;
class MSyntax;
class MTime;

/// A command's arguments, read by its syntax. Flags are asked for by either name.
class MArgDatabase {
public:
    /// Shows an error and fails if the arguments do not fit the syntax or name an object that is not there.
    MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status = nullptr);

    bool isFlagSet(const char* flag, MStatus* status = nullptr) const;
    MStatus getFlagArgument(const char* flag, unsigned index, MString& value) const;
    MStatus getFlagArgument(const char* flag, unsigned index, MTime& value) const;
    MStatus getObjects(MSelectionList& objects) const;

private:
    struct Parsed;

    std::shared_ptr<const Parsed> parsed_;
};
