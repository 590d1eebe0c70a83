#pragma once

#include <maya/MStatus.h>
#include <maya/MTime.h>

/// The current time and the playback range. Times come back in the UI unit.
class MAnimControl {
public:
    static MTime currentTime();
    static MStatus setCurrentTime(const MTime& time);

    static MTime minTime();
    static MTime maxTime();
    /// An end that the new one would cross moves with it.
    static MStatus setMinTime(MTime time);
    static MStatus setMaxTime(MTime time);
    static MStatus setMinMaxTime(MTime min, MTime max);
};
