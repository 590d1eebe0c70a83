#pragma once

#include <maya/MStatus.h>

#include <string>
#include <vector>

/// The flags and objects that a plug-in's command takes.
class MSyntax {
public:
    enum MArgType {
        kInvalidArgType,
        kNoArg,
        kBoolean,
        kLong,
        kDouble,
        kString,
        kUnsigned,
        kDistance,
        kAngle,
        kTime
    };
    enum MObjectFormat { kInvalidObjectFormat, kNone, kStringObjects, kSelectionList };

    /// A short name has at most three letters and a long one at least four; the dash may be left out.
    MStatus addFlag(const char* shortName, const char* longName, MArgType first = kNoArg,
                    MArgType second = kNoArg, MArgType third = kNoArg);
    MStatus setObjectType(MObjectFormat format, unsigned minimum = 0);
    MStatus setObjectType(MObjectFormat format, unsigned minimum, unsigned maximum);
    void useSelectionAsDefault(bool use = false) { selectionAsDefault_ = use; }

private:
    friend class MArgDatabase;

    struct Flag {
        std::string shortName, longName, values;
    };

    std::vector<Flag> flags_;
    MObjectFormat format_ = kNone;
    unsigned minimum_ = 0, maximum_ = 0;
    bool selectionAsDefault_ = false;
};
