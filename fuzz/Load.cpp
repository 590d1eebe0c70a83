// Loads the input as a scene file and saves whatever was read in both forms. Neither may take more memory
// than 64 MB and 64 times the file's size. It is loaded twice, on one thread and with arrays shared among
// threads in small pieces: both must give the same result and the same scene.

#include <YRT/Core/Model.h>
#include <YRT/IO/TextReader.h>

#include <cstdio>
#include <cstdlib>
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
    std::get<2>(outcome) = fuzz::Scratch().Read("out.yrt");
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
