#pragma once

#include <maya/MStatus.h>
#include <maya/MTime.h>

/// When a plug is evaluated: at the current time (the normal context) or at a given one.
class MDGContext {
public:
    MDGContext() = default;
    MDGContext(const MTime& when) : time_(when), normal_(false) {}

    /// Fails for the normal context.
    MStatus getTime(MTime& when) const;

    static MDGContext fsNormal;

private:
    MTime time_;
    bool normal_ = true;
};
