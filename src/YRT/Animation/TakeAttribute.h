#pragma once

#include <YRT/Animation/AnimationStream.h>

#include <string>
#include <vector>

namespace YRT {

class XExtraAttribute;
class XFCurveStream;
class XPoseStream;
class XTakeNode;

/// The animation of one property or extra attribute of a node, as one or more streams.
class XTakeAttribute {
public:
    explicit XTakeAttribute(const XTakeNode* owner = nullptr) : owner_(owner) {}
    /// A deep copy for another owner.
    XTakeAttribute(const XTakeNode* owner, const XTakeAttribute& source);
    XTakeAttribute(const XTakeAttribute&) = delete;
    XTakeAttribute& operator=(const XTakeAttribute&) = delete;

    // What it animates

    const XTakeNode* GetTakeNode() const { return owner_; }
    /// Null when there is no owner, or its node is not in the model.
    XBase* GetNode() const;
    /// Aims at the node's property of that name, whose type then gives the value kind. Any other name is
    /// kept as it is, whether or not the node has such an extra attribute.
    void SetTarget(std::string name);
    /// 0 when the target is no property.
    std::uint32_t GetPropertyId() const { return propertyId_; }
    XExtraAttribute* GetExtraAttribute() const;
    /// Empty for a target that is no property and came from the binary form, which holds no names.
    std::string GetName() const;

    // These two are passed to the streams that are added afterwards.
    ValueKind GetValueKind() const { return kind_; }
    void SetValueKind(ValueKind kind) { kind_ = kind; }
    std::uint32_t GetElementsPerSample() const { return elementsPerSample_; }
    void SetElementsPerSample(std::uint32_t count) { elementsPerSample_ = count; }

    // Streams

    std::uint32_t GetNumStreams() const { return static_cast<std::uint32_t>(streams_.size()); }
    XAnimationStream* GetStream(std::size_t index) const {
        return index < streams_.size() ? streams_[index].get() : nullptr;
    }
    /// The first sampled one, or null.
    XSampledStream* GetSampledStream() const;
    XPoseStream& AddPoseStream();
    XSampledStream& AddSampledStream(std::uint32_t frameCount = 0);
    XFCurveStream& AddFCurveStream();

    bool ReadChunk(TextReader& in);
    bool WriteChunk(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    template <class Stream, class... Arguments>
    Stream& Add(Arguments... arguments);
    void TakeKindFromElements();
    bool PosesFitProperty() const;
    bool ReadStream(TextReader& in);
    bool ReadStream(XFileIO& io);

    const XTakeNode* owner_;
    ValueKind kind_ = kValueFloat;
    std::uint32_t elementsPerSample_ = 1;
    std::uint32_t propertyId_ = 0;
    std::string name_;  // of a target that is no property
    std::vector<std::unique_ptr<XAnimationStream>> streams_;
};

}  // namespace YRT
