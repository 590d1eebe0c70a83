#pragma once

#include <maya/MSelectionList.h>
#include <maya/MString.h>
#include <maya/MTime.h>

#include <optional>
#include <string>
#include <vector>

namespace YRTExport {

struct TimeRange {
    /// Takes the two in either order.
    TimeRange(const MTime& one, const MTime& other);

    MTime start, end;  ///< in the UI unit
};

/// One animation cycle or take that the file is to hold.
struct TakeInfo {
    /// Its own range; else the playback range, or with `-timeline=0` the range from `-start` to `-end`.
    TimeRange GetRange() const;

    MString name = "untitled";  ///< never empty, and without whitespace
    std::optional<TimeRange> range;
    MSelectionList nodes;  ///< recorded, but no writer reads them
};

extern std::vector<TakeInfo> gTakes;

/// Frames per second of the UI time unit; 0 for a unit that the format cannot express.
int GetFrameRate();
/// Why `GetFrameRate` gives 0, naming the unit.
std::string UnsupportedFrameRate();

}  // namespace YRTExport
