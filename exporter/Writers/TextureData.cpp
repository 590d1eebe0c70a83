#include "exporter/Writers/TextureData.h"

#include <YRT/Core/ImageData.h>
#include <YRT/IO/FileIO.h>
#include <maya/MImage.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iostream>
#include <limits>

#include "exporter/Check.h"
#include "exporter/Plugs.h"
#include "exporter/SceneNodeTable.h"

namespace YRTExport {
namespace {

constexpr unsigned kSmallestImageSide = 2;
constexpr unsigned kLargestImageSide = 4096;
constexpr std::size_t kRgbChannels = 3;
constexpr std::size_t kRgbaChannels = 4;
constexpr unsigned char kOpaqueAlpha = 255;
/// Of the number of records, and of the length of a name.
constexpr std::size_t kLargestRecordField = std::numeric_limits<std::uint16_t>::max();

bool IsOpaque(const unsigned char* rgba, std::size_t numPixels) {
    for (std::size_t i = 0; i < numPixels; ++i) {
        if (rgba[i * kRgbaChannels + kRgbChannels] != kOpaqueAlpha) return false;
    }
    return true;
}

/// Gives the record the image's pixels, at a size that it can hold and without an alpha that says nothing.
MStatus TakePixels(MImage& image, YRT::XImageData& record) {
    unsigned ownWidth = 0;
    unsigned ownHeight = 0;
    if (const MStatus status = image.getSize(ownWidth, ownHeight); !status) return status;
    const unsigned width = RoundDownToPowerOfTwo(ownWidth);
    const unsigned height = RoundDownToPowerOfTwo(ownHeight);
    if (width != ownWidth || height != ownHeight) {
        std::cerr << "Warning image not power of 2. Resizing to (" + std::to_string(width) + ',' +
                         std::to_string(height) + ")\n";
        if (const MStatus status = image.resize(width, height, false); !status) return status;
    }

    const unsigned char* const rgba = image.pixels();
    const std::size_t numPixels = std::size_t{width} * height;
    const std::size_t channels = IsOpaque(rgba, numPixels) ? kRgbChannels : kRgbaChannels;
    YRT::XImageData::Pixels pixels;
    pixels.resize_for_overwrite(numPixels * channels);
    if (channels == kRgbaChannels) {
        std::copy_n(rgba, pixels.size(), pixels.data());
    } else {
        for (std::size_t i = 0; i < numPixels; ++i)
            std::copy_n(rgba + i * kRgbaChannels, kRgbChannels, pixels.data() + i * kRgbChannels);
    }
    record.SetPixels(width, height, static_cast<std::int32_t>(channels), std::move(pixels));
    return MS::kSuccess;
}

bool WriteTextureImage(YRT::XFileIO& file, const MObject& texture) {
    MString fileName;
    YRT_TRY(GetValue(texture, "ftn", fileName));

    YRT::XImageData record;
    record.SetID(static_cast<std::uint16_t>(GetSceneNodeTable()->GetId(texture)));
    record.SetFileName(std::string(fileName.asChar()).substr(0, kLargestRecordField));
    record.SetName(NodeName(texture).substr(0, kLargestRecordField));
    record.SetPixels(0, 0, 1, {});  // all zero in the file
    if (MImage image; image.readFromTextureNode(texture, MImage::kByte)) {
        Check(TakePixels(image, record));
    } else if (fileName.length() != 0) {  // a texture without a file has nothing to warn of
        ShowWarning("The image of texture " + NodeName(texture) +
                    " cannot be read, and is written without pixels: " + fileName.asChar());
    }
    return record.Write(file);
}

}  // namespace

unsigned RoundDownToPowerOfTwo(unsigned size) {
    return std::bit_floor(std::clamp(size, kSmallestImageSide, kLargestImageSide));
}

bool TextureDataFile::Write() {
    if (!file_.Get()) {
        ShowError("Unable to write texture file " + path_ + ": " + file_.DescribeOpenError());
        return false;
    }
    std::vector<MObject> textures = GetSceneNodeTable()->GetFileTextures();
    std::erase_if(textures, [](const MObject& node) { return !node.hasFn(MFn::kFileTexture); });
    if (textures.size() > kLargestRecordField) {
        ShowError("Expected at most " + std::to_string(kLargestRecordField) + " file textures, found " +
                  std::to_string(textures.size()));
        return false;
    }

    YRT::XFileIO io(file_.Get(), false);
    auto count = static_cast<std::uint16_t>(textures.size());
    const bool written = io.DoEach(count) &&
                         std::all_of(textures.begin(), textures.end(),
                                     [&](const MObject& texture) { return WriteTextureImage(io, texture); });
    if (written && file_.Close()) return true;
    // Where the system gave no reason, the record's own error has said what went wrong.
    const std::string failure = io.GetFailure().empty() ? file_.GetFailure() : io.GetFailure();
    ShowError("Unable to write texture file " + path_ + (failure.empty() ? "" : ": " + failure));
    return false;
}

}  // namespace YRTExport
