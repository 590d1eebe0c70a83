// Usage: fuzz-seeds FOLDER SCENE...
// Saves each scene into the folder in both forms, for the fuzzers to start from.

#include <YRT/YRT.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    YRT::RegisterTypes();
    for (int i = 2; i < argc; ++i) {
        const std::string stem = std::filesystem::path(argv[1]) / std::filesystem::path(argv[i]).stem();
        YRT::XModel model;
        if (model.Load(argv[i]) != YRT::kSuccess || model.Save(stem + "-text.yrt") != YRT::kSuccess)
            return EXIT_FAILURE;
        model.GetSaveFlags().Unset(YRT::kSaveAscii);
        if (model.Save(stem + "-binary.yrt") != YRT::kSuccess) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
