#include <maya/MImage.h>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "host/Api/Call.h"

using namespace host;

namespace {

constexpr int kImageChannels = 4;

void RequireImage(const MImage& image) {
    if (!image.pixels()) throw Error("There is no image", MStatus::kFailure);
}

}  // namespace

MStatus MImage::readFromTextureNode(const MObject& fileTextureObject, MPixelType type) {
    return Attempt(HOST_CALL, [&] {
        const auto path = Read<std::string>(NodeOf(fileTextureObject, MFn::kFileTexture)["fileTextureName"]);
        if (type != kByte) throw Error("Expected the pixel type kByte");
        int width = 0;
        int height = 0;
        stbi_set_flip_vertically_on_load(true);
        const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
            stbi_load(path.c_str(), &width, &height, nullptr, kImageChannels), stbi_image_free);
        if (!decoded) throw Error("Cannot read the image " + path, MStatus::kFailure);
        pixels_.assign(decoded.get(), decoded.get() + static_cast<size_t>(width) * height * kImageChannels);
        width_ = width;
        height_ = height;
    });
}

MStatus MImage::getSize(unsigned int& width, unsigned int& height) const {
    return Attempt(HOST_CALL, [&] {
        RequireImage(*this);
        width = width_;
        height = height_;
    });
}

MStatus MImage::resize(int width, int height, bool preserveAspectRatio) {
    return Attempt(HOST_CALL, [&] {
        RequireImage(*this);
        if (width <= 0 || height <= 0 || width > INT_MAX / kImageChannels / height)
            throw Error("No image can have that size");
        if (preserveAspectRatio) {
            const double factor = std::min(double(width) / width_, double(height) / height_);
            width = std::max(1, RoundToInt(width_ * factor));
            height = std::max(1, RoundToInt(height_ * factor));
        }
        std::vector<unsigned char> resized(static_cast<size_t>(width) * height * kImageChannels);
        if (!stbir_resize_uint8(pixels_.data(), width_, height_, 0, resized.data(), width, height, 0,
                                kImageChannels))
            throw Error("The image cannot be resized", MStatus::kInsufficientMemory);
        pixels_ = std::move(resized);
        width_ = width;
        height_ = height;
    });
}
