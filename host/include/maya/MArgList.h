#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

/// The arguments of a command, flags included.
class MArgList {
public:
    unsigned length(MStatus* status = nullptr) const;
    MString asString(unsigned index, MStatus* status = nullptr) const;
    MStatus addArg(const MString& argument) { return arguments_.append(argument); }

private:
    MStringArray arguments_;
};
