#pragma once

#include <YRT/Core/Arrays.h>

#include <utility>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// The keys of one float over time.
class XFCurve {
public:
    /// Each key is a time, a value and the floats named here. Files may hold other numbers.
    enum Interpolation : std::uint32_t {
        kStep,
        kLinear,
        kCatmullRom,
        kCardinal,   ///< tension
        kTcb,        ///< tension, continuity, bias
        kBezier1D,   ///< the values of the in handle and the out handle
        kBezier2D,   ///< time and value of the in handle, then of the out handle; both absolute
        kHermite1D,  ///< in tangent, out tangent
        kHermite2D,  ///< time and value of the in tangent, then of the out tangent

        // Only the binary form holds these. Text gets the nearest of the above.
        kReserved,  ///< has no evaluator
        kCatmullRom2D,
        kCardinal2D,
        kTcb2D,
        kSmoothedStep,  ///< blend width
    };
    /// What the curve does before its first key, or after its last.
    enum Infinity : std::uint32_t {
        kInfinityConstant,
        kInfinityLinear,
        kInfinityOscillate,
        kInfinityCycle,
        kInfinityCycleWithOffset,
    };
    /// The component of a value that has only one, and the index of what is no array.
    static constexpr std::int32_t kNone = -1;

    explicit XFCurve(std::int32_t component = kNone, std::int32_t index = kNone);

    std::int32_t GetComponent() const { return component_; }
    std::int32_t GetIndex() const { return index_; }
    Interpolation GetInterpolation() const { return interpolation_; }
    /// Also sets the floats per key, unless the code has no evaluator. The key floats stay as they are.
    void SetInterpolation(std::uint32_t code);
    Infinity GetPreInfinity() const { return preInfinity_; }
    void SetPreInfinity(std::uint32_t mode) { preInfinity_ = static_cast<Infinity>(mode); }
    Infinity GetPostInfinity() const { return postInfinity_; }
    void SetPostInfinity(std::uint32_t mode) { postInfinity_ = static_cast<Infinity>(mode); }

    // Keys

    std::uint32_t GetFloatsPerKey() const { return floatsPerKey_; }
    std::uint32_t GetNumKeys() const { return numKeys_; }
    const XFloatArray& GetKeyFloats() const { return floats_; }
    void SetKeyFloats(XFloatArray floats);
    /// 0 for a key or a slot that the curve does not have.
    float GetKeyFloat(std::uint32_t key, std::uint32_t slot) const {
        return key < numKeys_ && slot < floatsPerKey_ ? floats_[std::size_t{key} * floatsPerKey_ + slot] : 0;
    }
    float GetKeyTime(std::uint32_t key) const { return GetKeyFloat(key, 0); }
    float GetKeyValue(std::uint32_t key) const { return GetKeyFloat(key, 1); }
    /// The key at or before a time and the key after it; the first or the last key twice beyond them.
    std::pair<std::uint32_t, std::uint32_t> FindKeys(float time) const;

    // Tangents from a key's neighbours. The 2D ones give that of the time as x, that of the value as y.

    XVec2 GetCatmullRomTangents2D(std::uint32_t key) const;
    XVec2 GetCardinalTangents2D(std::uint32_t key) const;
    XVec2 GetTcbInTangents2D(std::uint32_t key) const;
    XVec2 GetTcbOutTangents2D(std::uint32_t key) const;
    float GetCatmullRomTangent(std::uint32_t key) const { return GetCatmullRomTangents2D(key).y; }
    float GetCardinalTangent(std::uint32_t key) const { return GetCardinalTangents2D(key).y; }
    float GetTcbTangent(std::uint32_t key) const { return GetTcbOutTangents2D(key).y; }

    /// Gives the value at a time in `output`, which must be 0: constant and linear infinity replace it,
    /// and all else adds to it. False when the interpolation or the infinity mode needed is unknown.
    bool Evaluate(float time, float& output) const;

    bool ReadChunk(TextReader& in);
    bool WriteChunk(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    void KeysChanged();

    std::int32_t component_;
    std::int32_t index_;
    Interpolation interpolation_ = kBezier2D;
    Infinity preInfinity_ = kInfinityConstant;
    Infinity postInfinity_ = kInfinityConstant;
    std::uint32_t floatsPerKey_ = 0;
    std::uint32_t numKeys_ = 0;
    bool ascending_ = true;  // files need not keep their keys in the order of time
    XFloatArray floats_;
};

/// Adds the value of the segment around a time to `output`. False for an interpolation without evaluator.
bool EvaluateSegment(const XFCurve& curve, float time, float& output);

}  // namespace YRT
