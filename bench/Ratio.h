#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

/// Speed is stated as ratios within one run, which mean the same on every machine. A ratio is declared
/// by a constant in any source file below bench/:
///
///     const TimeRatio kTextLoad("mesh: text load / bare loop", LoadMesh, ReadNumbers, 1.5);
namespace bench {

/// Runs from the start of a body to its end, unless the body says otherwise.
class Stopwatch {
public:
    /// Leaves what came before out of the time: call it after the set-up.
    void Restart();
    /// Leaves what follows out of the time: call it before checks and tear-down.
    void Stop() { stop_ = Clock::now(); }

    double Seconds() const {
        return std::chrono::duration<double>(stop_.value_or(Clock::now()) - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    std::optional<Clock::time_point> stop_;
};

/// One figure may be at most `limit` times another. They are taken in turn, a few times each and each
/// time in a new process, and the lowest of each counts. By pairs, the ratio of each pair is taken
/// instead, and the lowest of those counts: a machine that slows for a while then slows both of a pair.
struct FigureRatio {
    using Figure = std::function<double()>;
    FigureRatio(const char* name, Figure measured, Figure baseline, double limit, bool byPairs = false);
};

/// One body may take at most `limit` times as long as another.
struct TimeRatio : FigureRatio {
    using Body = std::function<void(Stopwatch&)>;
    TimeRatio(const char* name, Body measured, Body baseline, double limit, bool byPairs = false);
};

/// A body may take at most `limit` times as long for `size` as for a tenth of it, by pairs.
struct GrowthRatio : TimeRatio {
    using SizedBody = std::function<void(Stopwatch&, int size)>;
    GrowthRatio(const char* name, const SizedBody& body, int size, double limit);
};

/// Fails the running ratio unless the condition holds: work that went wrong early would look fast.
void Require(bool condition, const std::string& expectation);

/// By how many bytes the process's resident memory rises, at its highest, while `work` runs.
double PeakMemoryOf(const std::function<void()>& work);

/// A path in a folder that is removed when the program ends.
std::string ScratchPath(const std::string& name);

/// A scratch file that `write` makes on first use, in a process of its own, so that the caller's heap
/// stays fresh.
std::string ScratchFile(const std::string& name, const std::function<void(const std::string& path)>& write);

/// Prints the table of the ratios that ran. True when each of them met its limit.
bool ReportRatios();

}  // namespace bench
