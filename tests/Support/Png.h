#pragma once

#include <stb/stb_image_write.h>

#include <stdexcept>
#include <string>
#include <vector>

/// Writes a PNG file and gives its path. The top row comes first, and a pixel has 3 or 4 bytes.
inline std::string WritePng(const std::string& path, int width, int height,
                            const std::vector<unsigned char>& pixels) {
    const int channels = static_cast<int>(pixels.size()) / (width * height);
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
    return path;
}
