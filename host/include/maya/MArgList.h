#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

/// The arguments of a command, flags included.
class MArgList {
public:
    unsigned length(MStatus* status = nullptr) const;
    MString asString(unsigned index, MStatus* status = nullptr) const;
    /// Returns the list, as Maya's does, so that additions can be chained.
    MArgList& addArg(const MString& argument) {
        arguments_.append(argument);
        return *this;
    }

private:
    MStringArray arguments_;
};
