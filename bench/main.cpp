#include <YRT/YRT.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/Ratio.h"

namespace {

struct FailuresOnly : YRT::XStdOutLogger {
    using XStdOutLogger::Log;
    void Log(int level, const std::string& message) override {
        if (level != YRT::kLogInfo) XStdOutLogger::Log(level, message);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    FailuresOnly logger;
    YRT::RegisterTypes(&logger);
    const bool anyMatched = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return bench::ReportRatios() && anyMatched ? EXIT_SUCCESS : EXIT_FAILURE;
}
