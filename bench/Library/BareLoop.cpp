#include "bench/Library/BareLoop.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace bench {
namespace {

float* ScanBlock(const char* next, const char* end, float* stored) {
    while (next != end) {
        if (*next <= ' ') {
            ++next;
            continue;
        }
        const auto [stop, error] = std::from_chars(next, end, *stored);
        if (error == std::errc{}) ++stored;
        next = stop;
        while (next != end && *next > ' ') ++next;
    }
    return stored;
}

}  // namespace

std::size_t ScanNumbers(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> block(64 * 1024);
    const auto numbers = std::make_unique_for_overwrite<float[]>(std::filesystem::file_size(path) / 2 + 1);
    float* stored = numbers.get();
    std::size_t kept = 0;
    while (file) {
        file.read(block.data() + kept, static_cast<std::streamsize>(block.size() - kept));
        const char* const end = block.data() + kept + file.gcount();
        const char* whole = end;  // The block's last token may go on in the next.
        while (file && whole[-1] > ' ') --whole;
        stored = ScanBlock(block.data(), whole, stored);
        kept = static_cast<std::size_t>(end - whole);
        std::memmove(block.data(), whole, kept);
    }
    return static_cast<std::size_t>(stored - numbers.get());
}

}  // namespace bench
