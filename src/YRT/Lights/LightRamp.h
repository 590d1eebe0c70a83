#pragma once

#include <YRT/Core/Arrays.h>

#include <vector>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// Keys in the order of their positions, whose values are all colours or all floats.
class XLightRamp {
public:
    enum Kind : bool { kFloats, kColours };
    /// From a key to the next.
    enum Interpolation : std::uint32_t { kNone, kLinear, kSmooth, kSpline };

    explicit XLightRamp(Kind kind) : isColour_(kind == kColours) {}
    /// From 0, or black, at position 0 to 1, or white, at position 1.
    static XLightRamp Rising(Kind kind);

    bool IsColour() const { return isColour_; }
    std::uint32_t GetNumKeys() const { return static_cast<std::uint32_t>(keys_.size()); }
    // The caller keeps `key` below the count, and asks for a value of the ramp's kind.
    float GetPosition(std::size_t key) const { return keys_[key].position; }
    float GetValue(std::size_t key) const { return keys_[key].value.r; }
    const XRgba& GetColour(std::size_t key) const { return keys_[key].value; }
    Interpolation GetInterpolation(std::size_t key) const { return keys_[key].interpolation; }

    /// Inserts before the first key with a greater position. False for a ramp of the other kind.
    bool AddKey(float position, float value, Interpolation interpolation);
    bool AddKey(float position, const XRgba& colour, Interpolation interpolation);

    /// Reading replaces the kind as well as the keys.
    bool Read(TextReader& in);
    /// From the opening brace to the closing one.
    void Write(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    struct Key {
        float position = 0;
        XRgba value;  // a float is held in r
        Interpolation interpolation = kNone;
    };

    void Insert(const Key& key);
    bool ReadKey(TextReader& in);

    bool isColour_;
    std::vector<Key> keys_;
};

}  // namespace YRT
