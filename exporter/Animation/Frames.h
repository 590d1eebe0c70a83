#pragma once

#include <functional>
#include <optional>

namespace YRTExport {

struct TimeRange;

/// The whole frames that are sampled for a range of time. Both ends count, and each is cut toward zero.
struct FrameRange {
    /// Empty, after an error is shown, for a range whose frames an int cannot count.
    static std::optional<FrameRange> Of(const TimeRange& range);

    int Count() const { return last - first + 1; }
    /// Makes each frame the current time and calls `sample`. False as soon as either fails.
    bool Play(const std::function<bool()>& sample) const;

    int first = 0;
    int last = 0;
};

}  // namespace YRTExport
