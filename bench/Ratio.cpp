#include "bench/Ratio.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {
namespace {

// Five, since a tenth of a growth is often a fraction of a second, and one slow run of it moves the ratio.
constexpr int kRuns = 5;

struct Result {
    std::string name;
    double limit = 0;
    bool byPairs = false;
    double measured = std::numeric_limits<double>::infinity();
    double baseline = std::numeric_limits<double>::infinity();
    std::string failure;

    double Ratio() const { return measured / baseline; }
    bool Met() const { return failure.empty() && Ratio() <= limit; }
    /// Keeps the lowest figures, or the pair of the lowest ratio.
    void Add(double newMeasured, double newBaseline) {
        if (!byPairs) {
            measured = std::min(measured, newMeasured);
            baseline = std::min(baseline, newBaseline);
        } else if (!(Ratio() <= newMeasured / newBaseline)) {
            measured = newMeasured;
            baseline = newBaseline;
        }
    }
};

std::vector<Result> results;

/// Repetitions of a ratio share one result.
Result& ResultOf(const std::string& name, double limit, bool byPairs) {
    if (results.empty() || results.back().name != name) results.push_back({name, limit, byPairs});
    return results.back();
}

/// Takes a figure in a process of its own. In a shared one it would depend on the heap that earlier bodies
/// left behind: a small case would run in the pages of a large one, and look faster.
double TakeApart(const FigureRatio::Figure& figure) {
    struct Outcome {
        double value = 0;
        char failure[256] = "the body did not finish";
    };
    void* const page =
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(page != MAP_FAILED, "memory can be shared");
    Outcome& shared = *new (page) Outcome;

    ScratchPath("");  // The folder is this process's to make and to remove.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child == 0) {
        try {
            shared = {figure(), ""};
        } catch (const std::exception& error) {
            std::snprintf(shared.failure, sizeof shared.failure, "%s", error.what());
        }
        _exit(EXIT_SUCCESS);
    } else if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    const Outcome outcome = shared;
    munmap(page, sizeof(Outcome));
    if (*outcome.failure != '\0') throw std::runtime_error(outcome.failure);
    return outcome.value;
}

void Run(benchmark::State& state, const FigureRatio::Figure& measured, const FigureRatio::Figure& baseline,
         Result& result) {
    try {
        while (state.KeepRunning()) {
            const double measuredNow = TakeApart(measured);
            result.Add(measuredNow, TakeApart(baseline));
        }
        state.counters = {
            {"measured", result.measured}, {"baseline", result.baseline}, {"ratio", result.Ratio()}};
    } catch (const std::exception& error) {
        result.failure = error.what();
        state.SkipWithError(error.what());
    }
}

FigureRatio::Figure SecondsOf(TimeRatio::Body body) {
    return [body = std::move(body)] {
        Stopwatch stopwatch;
        body(stopwatch);
        return stopwatch.Seconds();
    };
}

TimeRatio::Body AtSize(const GrowthRatio::SizedBody& body, int size) {
    return [body, size](Stopwatch& stopwatch) { body(stopwatch, size); };
}

double PeakResidentBytes() {
    constexpr double kBytesPerKilobyte = 1024;
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    Require(static_cast<bool>(status >> kilobytes), "the system tells the peak memory");
    return kilobytes * kBytesPerKilobyte;
}

void ResetPeakResidentBytes() {
    constexpr char kResetPeak = '5';
    std::ofstream control("/proc/self/clear_refs");
    Require(control.put(kResetPeak).flush().good(), "the system can reset the peak memory");
}

struct Scratch {
    Scratch() { Require(mkdtemp(folder.data()) != nullptr, "a scratch folder can be made"); }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder = std::filesystem::temp_directory_path() / "yrt-bench-XXXXXX";
};

}  // namespace

void Stopwatch::Restart() {
    malloc_trim(0);  // Nor may a body run in the pages that its set-up has freed.
    *this = {};
}

FigureRatio::FigureRatio(const char* name, Figure measured, Figure baseline, double limit, bool byPairs) {
    const auto run = [=, title = std::string(name)](benchmark::State& state) {
        Run(state, measured, baseline, ResultOf(title, limit, byPairs));
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(kRuns)->UseRealTime()->Unit(benchmark::kMillisecond);
}

TimeRatio::TimeRatio(const char* name, Body measured, Body baseline, double limit, bool byPairs)
    : FigureRatio(name, SecondsOf(std::move(measured)), SecondsOf(std::move(baseline)), limit, byPairs) {}

GrowthRatio::GrowthRatio(const char* name, const SizedBody& body, int size, double limit)
    : TimeRatio(name, AtSize(body, size), AtSize(body, size / 10), limit, true) {}

void Require(bool condition, const std::string& expectation) {
    if (!condition) throw std::runtime_error("expected that " + expectation);
}

double PeakMemoryOf(const std::function<void()>& work) {
    malloc_trim(0);
    ResetPeakResidentBytes();
    const double before = PeakResidentBytes();
    work();
    return PeakResidentBytes() - before;
}

std::string ScratchPath(const std::string& name) {
    static const Scratch scratch;
    return scratch.folder + '/' + name;
}

std::string ScratchFile(const std::string& name, const std::function<void(const std::string&)>& write) {
    std::string path = ScratchPath(name);
    if (!std::filesystem::exists(path)) {
        TakeApart([&] {
            write(path);
            return 0.0;
        });
    }
    return path;
}

bool ReportRatios() {
    if (results.empty()) return true;
    int width = 0;
    for (const Result& result : results) width = std::max(width, static_cast<int>(result.name.size()));

    std::printf("\n%-*s %8s %8s\n", width, "", "ratio", "limit");
    for (const Result& result : results) {
        std::printf("%-*s ", width, result.name.c_str());
        if (result.failure.empty()) {
            std::printf("%8.2f %8.2f  %s\n", result.Ratio(), result.limit, result.Met() ? "met" : "NOT MET");
        } else {
            std::printf("%8s %8.2f  FAILED: %s\n", "-", result.limit, result.failure.c_str());
        }
    }
    return std::all_of(results.begin(), results.end(), std::mem_fn(&Result::Met));
}

}  // namespace bench
