#include "bench/Library/BareLoop.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>

namespace bench {

std::size_t ScanNumbers(const std::string& path) {
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    const auto text = std::make_unique_for_overwrite<char[]>(size);
    std::ifstream(path, std::ios::binary).read(text.get(), static_cast<std::streamsize>(size));

    std::size_t numbers = 0;
    for (const char *next = text.get(), *const end = next + size; next != end;) {
        if (*next <= ' ') {
            ++next;
            continue;
        }
        float value = 0;
        const auto [stop, error] = std::from_chars(next, end, value);
        benchmark::DoNotOptimize(value);
        if (error == std::errc{}) ++numbers;
        next = stop;
        while (next != end && *next > ' ') ++next;
    }
    return numbers;
}

}  // namespace bench
