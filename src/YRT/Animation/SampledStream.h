#pragma once

#include <YRT/Animation/AnimationStream.h>

namespace YRT {

/// A value for each whole frame, from the take's start time without its fraction.
class XSampledStream final : public XAnimationStream {
public:
    static constexpr std::string_view kKeyword = "SAMPLED_KEYS";

    /// Holds a sample of zeros for each frame.
    XSampledStream(const XTakeAttribute& attribute, std::uint32_t elementsPerSample,
                   std::uint32_t frameCount);

    std::uint32_t GetElementsPerSample() const { return elementsPerSample_; }
    /// Whole samples only.
    std::uint32_t GetNumSamples() const;
    /// The floats of all samples, one after the other.
    const XFloatArray& GetSamples() const { return samples_; }
    void SetSamples(XFloatArray samples) { samples_ = std::move(samples); }

    // The first floats of a sample. Zeros, or the identity rotation, unless each of them is stored.
    float GetFloat(std::size_t sample) const;
    XVec2 GetVector2(std::size_t sample) const;
    XVec3 GetVector3(std::size_t sample) const;
    XVec4 GetVector4(std::size_t sample) const;
    XQuat GetQuaternion(std::size_t sample) const;

    /// Blends the two samples around a time in frames, and holds the first and the last beyond them.
    /// Leaves matrices and arrays alone.
    void Evaluate(float time, float* output) override;
    bool DoData(XFileIO& io) override;
    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;

private:
    std::unique_ptr<XAnimationStream> Clone() const override {
        return std::make_unique<XSampledStream>(*this);
    }
    /// Where a sample begins; null unless `count` floats are stored from there.
    const float* Find(std::size_t sample, std::size_t count) const;

    std::uint32_t elementsPerSample_;
    XFloatArray samples_;
};

}  // namespace YRT
