// Imports the input into an empty scene of the stand-in.

#include "fuzz/Input.h"
#include "host/Testing.h"
#include "importer/Driver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterTypesQuietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Transcript shown;
    host::RedirectConsole(&shown);
    YRT::Importer::ImportFile(fuzz::Scratch().Write("in.yrt", fuzz::AsText(data, size)).c_str());
    host::ResetHost();
    host::RedirectConsole(nullptr);
    return 0;
}
