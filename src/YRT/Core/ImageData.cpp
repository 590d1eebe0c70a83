#include <YRT/Core/ImageData.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/FileIO.h>

#include <bit>

namespace YRT {
namespace {

/// The first four bytes of an image record.
struct ImageHead {
    std::uint16_t id = 0;
    std::uint8_t exponents = 0;  ///< the width's in the low half, the height's in the high
    std::uint8_t channelBits = 0;

    int WidthExponent() const { return exponents & 15; }
    int HeightExponent() const { return exponents >> 4; }
    int Channels() const { return (channelBits & 3) + 1; }
    std::uint64_t PixelBytes() const {
        if (WidthExponent() == 0 || HeightExponent() == 0 || Channels() == 1) return 0;
        return static_cast<std::uint64_t>(Channels()) << (WidthExponent() + HeightExponent());
    }
};

}  // namespace

int GetPowerOfTwoExponent(std::uint16_t value) {
    return std::has_single_bit(value) ? std::countr_zero(value) : 0;
}

void XImageData::SetPixels(std::int32_t width, std::int32_t height, std::int32_t channels, Pixels pixels) {
    width_ = width;
    height_ = height;
    channels_ = channels;
    pixels_ = std::move(pixels);
}

bool XImageData::Write(XFileIO& io) const {
    const auto exponentOf = [](std::int32_t side) {
        return GetPowerOfTwoExponent(static_cast<std::uint16_t>(side));
    };
    ImageHead head{id_, static_cast<std::uint8_t>(exponentOf(width_) | exponentOf(height_) << 4),
                   static_cast<std::uint8_t>((static_cast<std::uint32_t>(channels_) - 1) & 3)};
    if (head.PixelBytes() != 0 && pixels_.empty()) head = {id_};
    if (head.PixelBytes() != 0 && head.PixelBytes() != pixels_.size()) {
        LogError("The pixels of image %s do not fit its sides and channels", GetName());
        return false;
    }
    auto& image = const_cast<XImageData&>(*this);
    return io.DoEach(head, image.fileName_, image.name_) &&
           io.DoData(image.pixels_.data(), static_cast<std::size_t>(head.PixelBytes()));
}

bool XImageData::Read(XFileIO& io) {
    ImageHead head;
    if (!io.DoEach(head, fileName_, name_) || !io.CanHold(head.PixelBytes(), 1)) return false;
    if (head.PixelBytes() > Pixels::max_size()) return false;
    Pixels pixels;
    pixels.resize_for_overwrite(static_cast<std::size_t>(head.PixelBytes()));
    if (!io.DoData(pixels.data(), pixels.size())) return false;
    id_ = head.id;
    SetPixels(1 << head.WidthExponent(), 1 << head.HeightExponent(), head.Channels(), std::move(pixels));
    return true;
}

}  // namespace YRT
