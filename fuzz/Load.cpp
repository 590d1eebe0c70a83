// Loads the input as a scene file and saves whatever was read in both forms. Neither may take more memory
// than 64 MB and 64 times the file's size. It is loaded twice, on one thread and with arrays shared among
// threads in small pieces: both must give the same result and the same scene. The two saves may fall on
// either side of a tick of the clock, so the date and time that INFO gives of its save are left out of the
// comparison; every other byte counts.

#include <YRT/Core/Model.h>
#include <YRT/IO/TextReader.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "fuzz/HeapPeak.h"
#include "fuzz/Input.h"

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
    fuzz::HeapPeak::OnAllocate(size);
}
extern "C" void __sanitizer_free_hook(const volatile void* block) { fuzz::HeapPeak::OnFree(block); }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterTypesQuietly();
    return 0;
}

namespace {

/// `text` with the values of INFO's `date` and `time` lines, the clock of its save, taken out.
std::string WithoutSaveClock(std::string text) {
    const std::size_t info = text.find("INFO info\n{\n");
    if (info == std::string::npos) return text;
    for (const std::string_view label : {"\n\tdate ", "\n\ttime "}) {
        const std::size_t end = text.find("\n}\n", info);
        const std::size_t line = text.find(label, info);
        if (line == std::string::npos || line >= end) continue;
        const std::size_t value = line + label.size();
        text.erase(value, text.find('\n', value) - value);
    }
    return text;
}

/// The results of loading `path` and of saving it as text, and the text.
std::tuple<int, int, std::string> LoadAndSave(const std::string& path, unsigned threads) {
    YRT::TextThreadSettings() = {threads, 16, 4096, 256};
    const std::string saved = fuzz::Scratch().Path("out.yrt");
    std::remove(saved.c_str());
    std::tuple<int, int, std::string> outcome;
    {
        YRT::XModel model;
        std::get<0>(outcome) = model.Load(path);
        model.GetSaveFlags().Set(YRT::kSaveAscii);
        std::get<1>(outcome) = model.Save(saved);
        model.GetSaveFlags().Unset(YRT::kSaveAscii);
        model.Save("/dev/null");
    }
    std::get<2>(outcome) = WithoutSaveClock(fuzz::Scratch().Read("out.yrt"));
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Scratch().Write("in.yrt", fuzz::AsText(data, size));
    fuzz::HeapPeak::Restart();
    if (LoadAndSave(path, 1) != LoadAndSave(path, 4)) {
        std::fprintf(stderr, "The scene read on four threads is not the one read on one.\n");
        std::abort();
    }
    const std::size_t bound = (std::size_t{64} << 20) + 64 * size;
    if (fuzz::HeapPeak::Rise() > bound) {
        std::fprintf(stderr, "A file of %zu bytes took %zu bytes of memory to load and save, above %zu.\n",
                     size, fuzz::HeapPeak::Rise(), bound);
        std::abort();
    }
    return 0;
}
