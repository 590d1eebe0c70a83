#pragma once

#include <string>

namespace YRTExport {

/// Writes the images of the collected file textures, in the order of their chunks, which name them by
/// position. An image that cannot be read keeps its place, without pixels. With no texture collected there is
/// no file.
bool WriteTextureDataFile(const std::string& path);

/// The side, from 2 to 4096, at which an image is stored.
unsigned RoundDownToPowerOfTwo(unsigned size);

}  // namespace YRTExport
