#include "exporter/Takes.h"

#include <maya/MAnimControl.h>
#include <maya/MGlobal.h>

#include <cmath>

#include "exporter/ExportOptions.h"

namespace YRTExport {

std::vector<TakeInfo> gTakes;

TimeRange::TimeRange(const MTime& one, const MTime& other) : start(one), end(other) {
    if (start > end) std::swap(start, end);
    start.setUnit(MTime::uiUnit());
    end.setUnit(MTime::uiUnit());
}

TimeRange TakeInfo::GetRange() const {
    if (range) return {range->start, range->end};  // The unit may have changed since.
    if (gExportOptions->timeline) return {MAnimControl::minTime(), MAnimControl::maxTime()};
    return {MTime(gExportOptions->start, MTime::uiUnit()), MTime(gExportOptions->end, MTime::uiUnit())};
}

int GetFrameRate() {
    const MTime::Unit unit = MTime::uiUnit();
    if (unit < MTime::kSeconds || unit > MTime::k6000FPS) return 0;
    return static_cast<int>(std::lround(MTime(1, MTime::kSeconds).as(unit)));
}

std::string UnsupportedFrameRate() {
    MString unit;
    MGlobal::executeCommand("currentUnit -q -time", unit);
    return "the time unit \"" + std::string(unit.asChar()) + "\" has no supported frame rate";
}

}  // namespace YRTExport
