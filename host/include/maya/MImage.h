#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

/// An image of four bytes a pixel: red, green, blue and alpha. The bottom row comes first.
class MImage {
public:
    enum MPixelType { kUnknown, kByte };

    /// Reads the file that a file texture names.
    MStatus readFromTextureNode(const MObject& fileTextureObject, MPixelType type = kByte);

    MStatus getSize(unsigned int& width, unsigned int& height) const;
    /// Null while there is no image.
    unsigned char* pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    /// With `preserveAspectRatio`, the result is the largest image of the same shape that fits the size.
    MStatus resize(int width, int height, bool preserveAspectRatio = true);

private:
    unsigned width_ = 0;
    unsigned height_ = 0;
    mutable std::vector<unsigned char> pixels_;
};
