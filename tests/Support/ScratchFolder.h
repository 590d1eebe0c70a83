#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds at the end of a test.
class ScratchFolder {
public:
    ScratchFolder() : root_(std::filesystem::temp_directory_path() / "yrt-test-XXXXXX") {
        if (!mkdtemp(root_.data())) throw std::runtime_error("cannot create " + root_);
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
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    /// Empty for a missing file.
    std::string Read(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// What lies directly in the folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            names.insert(entry.path().filename());
        return names;
    }

private:
    std::string root_;
};
