#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

/// A file's path, which is split after its last slash.
class MFileObject {
public:
    MStatus setFullName(const MString& fullName);

    MString fullName() const { return fullName_; }
    MString name() const;
    MString path() const;
    bool exists() const;

private:
    MString fullName_;
};
