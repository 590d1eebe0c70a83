#pragma once

#include <YRT/Animation/AnimationStream.h>

namespace YRT {

/// One value that holds for the whole take.
class XPoseStream final : public XAnimationStream {
public:
    static constexpr std::string_view kKeyword = "POSE_KEY";

    /// Holds zeros, or the identity matrix. No file gives the length of a float array: it is that of
    /// the array which `node` has now.
    XPoseStream(const XTakeAttribute& attribute, const XBase* node);

    /// The bytes of one value, or of one element of a float array.
    std::uint32_t GetValueSize() const {
        return FloatsPerValue(GetValueKind()) * std::uint32_t{sizeof(float)};
    }
    /// 0 for what is no float array.
    std::uint32_t GetNumElements() const;
    std::span<const float> GetValue() const { return value_; }
    /// Refuses another number of floats than the pose holds.
    bool SetValue(const XFloatArray& value);

    void Evaluate(float time, float* output) override;
    bool DoData(XFileIO& io) override;
    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;

private:
    std::unique_ptr<XAnimationStream> Clone() const override { return std::make_unique<XPoseStream>(*this); }

    /// The value with the length that a reader will expect: the node's array may have changed since.
    XFloatArray ValueToSave() const;

    XFloatArray value_;
};

}  // namespace YRT
