#include "exporter/Animation/Frames.h"

#include <maya/MAnimControl.h>

#include <cmath>
#include <limits>

#include "exporter/Check.h"
#include "exporter/Takes.h"

namespace YRTExport {

std::optional<FrameRange> FrameRange::Of(const TimeRange& range) {
    constexpr int kLimit = std::numeric_limits<int>::max() / 2;
    // As floats, like the file has them: that also absorbs what a change of unit leaves of 23.9999999.
    const float start = static_cast<float>(range.start.value());
    const float end = static_cast<float>(range.end.value());
    if (std::abs(double{start}) < kLimit && std::abs(double{end}) < kLimit)
        return FrameRange{static_cast<int>(start), static_cast<int>(end)};
    ShowError("The animation range must lie within " + std::to_string(kLimit) + " frames of frame 0");
    return {};
}

bool FrameRange::Play(const std::function<bool()>& sample) const {
    for (int frame = first; frame <= last; ++frame) {
        YRT_TRY(MAnimControl::setCurrentTime(MTime(frame, MTime::uiUnit())));
        YRT_TRY(sample());
    }
    return true;
}

}  // namespace YRTExport
