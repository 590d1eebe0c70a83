#pragma once

#include <YRT/Animation/AnimationStream.h>
#include <YRT/Math/Quat.h>
#include <qvtl/vector.h>

namespace YRU {

// True when every component differs by less than the tolerance, so never with a NaN.
bool FloatsEqual(float a, float b, float tolerance);
bool Vector2Equal(const YRT::XVec2& a, const YRT::XVec2& b, float tolerance);
bool Vector3Equal(const YRT::XVec3& a, const YRT::XVec3& b, float tolerance);
bool Vector4Equal(const YRT::XVec4& a, const YRT::XVec4& b, float tolerance);

/// The keys of one animated channel. Their times are in frames, and begin at 0 whatever the range's start.
class YRUKeyFrames {
public:
    YRUKeyFrames(const YRUKeyFrames&) = delete;
    YRUKeyFrames& operator=(const YRUKeyFrames&) = delete;
    virtual ~YRUKeyFrames() = default;

    virtual YRT::ValueKind GetType() const = 0;
    /// Drops each key that its neighbours describe: one at which the slope changes by less than the
    /// tolerance, or a rotation that lies on their arc. A list that does not change ends as one key.
    virtual void Reduce(float tolerance) = 0;

    /// The id of the animated property; 0 for an extra attribute.
    std::uint32_t GetChannel() const { return channel_; }
    std::uint32_t GetNumKeys() const { return static_cast<std::uint32_t>(times_.size()); }

protected:
    /// Spreads the keys evenly over the length of the range.
    YRUKeyFrames(std::uint32_t channel, std::uint32_t numKeys, float start, float end);

    std::uint32_t channel_;
    qvtl::vector<float> times_;
};

template <class Value, YRT::ValueKind Kind>
class YRUKeyFramesOf final : public YRUKeyFrames {
public:
    using ValueType = Value;
    static constexpr YRT::ValueKind kType = Kind;

    YRUKeyFramesOf(std::uint32_t channel, qvtl::vector<Value> values, float start, float end)
        : YRUKeyFrames(channel, static_cast<std::uint32_t>(values.size()), start, end),
          values_(std::move(values)) {}

    YRT::ValueKind GetType() const override { return Kind; }
    void Reduce(float tolerance) override;

    /// Writes nothing past the end.
    void GetKey(std::uint32_t index, float& time, Value& value) const {
        if (index >= GetNumKeys()) return;
        time = times_[index];
        value = values_[index];
    }

private:
    qvtl::vector<Value> values_;
};

using YRUFloatKeyFrames = YRUKeyFramesOf<float, YRT::kValueFloat>;
using YRUVector2KeyFrames = YRUKeyFramesOf<YRT::XVec2, YRT::kValueVector2>;
using YRUVector3KeyFrames = YRUKeyFramesOf<YRT::XVec3, YRT::kValueVector3>;
using YRUVector4KeyFrames = YRUKeyFramesOf<YRT::XVec4, YRT::kValueVector4>;
using YRUQuaternionKeyFrames = YRUKeyFramesOf<YRT::XQuat, YRT::kValueQuaternion>;

/// Null for a null list, and for one of another kind.
template <class List>
const List* KeyFramesCast(const YRUKeyFrames* list) {
    return list && list->GetType() == List::kType ? static_cast<const List*>(list) : nullptr;
}

}  // namespace YRU
