#pragma once

#include <qvtl/vector.h>

#include <cstdint>
#include <string>

namespace YRT {

class XFileIO;

/// n for 2 to the power n, from 1 to 15; 0 for every other value.
int GetPowerOfTwoExponent(std::uint16_t value);

/// An embedded texture image. The library moves its pixels as bytes.
///
/// A file holds pixels only for two channels or more and sides that are powers of two from 2 up.
class XImageData {
public:
    using Pixels = qvtl::vector<std::uint8_t>;

    /// The texture node that the image came from.
    const char* GetName() const { return name_.c_str(); }
    void SetName(std::string name) { name_ = std::move(name); }
    const char* GetFileName() const { return fileName_.c_str(); }
    void SetFileName(std::string path) { fileName_ = std::move(path); }
    /// Kept for the producer. Placements name an image by its position in the model's list.
    std::uint16_t GetID() const { return id_; }
    void SetID(std::uint16_t id) { id_ = id; }

    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetChannels() const { return channels_; }
    const Pixels& GetPixels() const { return pixels_; }
    /// `pixels` holds width x height x channels bytes, or none.
    void SetPixels(std::int32_t width, std::int32_t height, std::int32_t channels, Pixels pixels);

    bool Write(XFileIO& io) const;
    /// False when the file ends inside the record.
    bool Read(XFileIO& io);

private:
    std::string name_;
    std::string fileName_;
    std::uint16_t id_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t channels_ = 0;
    Pixels pixels_;
};

}  // namespace YRT
