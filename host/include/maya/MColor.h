#pragma once

#include <maya/MTypes.h>

class MColor {
public:
    float r = 0, g = 0, b = 0, a = 1;

    MColor() = default;
    MColor(float red, float green, float blue = 0, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    MColor(const float rgb[3]) : r(rgb[0]), g(rgb[1]), b(rgb[2]) {}

    float& operator[](unsigned i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    float operator[](unsigned i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    /// Alpha is not scaled.
    MColor operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    MColor& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const MColor&) const = default;
};
