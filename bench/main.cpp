#include <YRT/YRT.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/Ratio.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    YRT::RegisterTypes(nullptr);
    const bool anyMatched = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return bench::ReportRatios() && anyMatched ? EXIT_SUCCESS : EXIT_FAILURE;
}
