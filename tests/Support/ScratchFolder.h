#pragma once

#include <utf/Paths.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Support/Platform.h"

/// A new, empty folder that is removed with all it holds at the end of a test.
class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::filesystem::path root = temporary / ("yrt-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(root)) {
                root_ = Text(root);
                return;
            }
        }
        throw std::runtime_error("cannot create a folder in " + Text(temporary));
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& name) const { return root_ + '/' + name; }

    /// Returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const {
        std::ofstream(ToPath(Path(name)), std::ios::binary) << bytes;
        return Path(name);
    }

    /// Empty for a missing file.
    std::string Read(const std::string& name) const { return ReadFile(Path(name)); }
    static std::string ReadFile(const std::string& path) {
        std::ifstream file(ToPath(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// What lies directly in the folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            names.insert(Text(entry.path().filename()));
        return names;
    }

    /// Paths are UTF-8, with forward slashes.
    static std::filesystem::path ToPath(const std::string& text) { return utf::PathOf(text); }
    static std::string Text(const std::filesystem::path& path) { return utf::TextOf(path); }

private:
    static constexpr int kAttempts = 100;
    std::string root_;
};
