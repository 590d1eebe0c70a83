// Loads the input as a scene file and saves whatever was read in both forms. Neither may take more memory
// than 64 MB and 64 times the file's size.

#include <YRT/Core/Model.h>

#include <cstdio>
#include <cstdlib>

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Scratch().Write("in.yrt", fuzz::AsText(data, size));
    fuzz::HeapPeak::Restart();
    {
        YRT::XModel model;
        model.Load(path);
        model.Save("/dev/null");
        model.GetSaveFlags().Unset(YRT::kSaveAscii);
        model.Save("/dev/null");
    }
    const std::size_t bound = (std::size_t{64} << 20) + 64 * size;
    if (fuzz::HeapPeak::Rise() > bound) {
        std::fprintf(stderr, "A file of %zu bytes took %zu bytes of memory to load and save, above %zu.\n",
                     size, fuzz::HeapPeak::Rise(), bound);
        std::abort();
    }
    return 0;
}
