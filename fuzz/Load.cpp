// Loads the input as a scene file and saves whatever was read in both forms.

#include <YRT/Core/Model.h>

#include "fuzz/Input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterTypesQuietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    YRT::XModel model;
    model.Load(fuzz::Scratch().Write("in.yrt", fuzz::AsText(data, size)));
    model.Save("/dev/null");
    model.GetSaveFlags().Unset(YRT::kSaveAscii);
    model.Save("/dev/null");
    return 0;
}
