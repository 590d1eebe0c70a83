#include <YRT/Animation/TakeAttribute.h>

#include <YRT/Animation/FCurveStream.h>
#include <YRT/Animation/PoseStream.h>
#include <YRT/Animation/SampledStream.h>
#include <YRT/Animation/TakeNode.h>
#include <YRT/Core/Base.h>
#include <YRT/Core/Logger.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {
namespace {

ValueKind ValueKindOf(PropertyType type, ValueKind fallback) {
    switch (type) {
        case kPropBool:
        case kPropFloat:
        case kPropUnsigned: return kValueFloat;
        case kPropVector3: return kValueVector3;
        case kPropMatrix: return kValueMatrix;
        case kPropColour: return kValueVector4;
        case kPropQuaternion: return kValueQuaternion;
        case kPropFloatArray: return kValueFloatArray;
        case kPropVector3Array: return kValueVector3Array;
        default: return fallback;
    }
}

}  // namespace

XTakeAttribute::XTakeAttribute(const XTakeNode* owner, const XTakeAttribute& source)
    : owner_(owner),
      kind_(source.kind_),
      elementsPerSample_(source.elementsPerSample_),
      propertyId_(source.propertyId_),
      name_(source.name_) {
    for (const auto& stream : source.streams_) streams_.emplace_back(stream->Clone())->attribute_ = this;
}

XBase* XTakeAttribute::GetNode() const { return owner_ ? owner_->GetNode() : nullptr; }

void XTakeAttribute::SetTarget(std::string name) {
    const XBase* const node = GetNode();
    const int id = node ? node->GetPropertyId(name) : 0;
    propertyId_ = static_cast<std::uint32_t>(id);
    name_ = id == 0 ? std::move(name) : std::string();
    if (id != 0) kind_ = ValueKindOf(node->GetPropertyType(id), kind_);
}

XExtraAttribute* XTakeAttribute::GetExtraAttribute() const {
    const XBase* const node = GetNode();
    return node && !name_.empty() ? node->GetExtraAttribute(name_) : nullptr;
}

std::string XTakeAttribute::GetName() const {
    const XBase* const node = GetNode();
    return node && propertyId_ != 0 ? node->GetPropertyName(static_cast<int>(propertyId_)) : name_;
}

XSampledStream* XTakeAttribute::GetSampledStream() const {
    for (const auto& stream : streams_) {
        if (XSampledStream* sampled = stream->AsSampledStream()) return sampled;
    }
    return nullptr;
}

template <class Stream, class... Arguments>
Stream& XTakeAttribute::Add(Arguments... arguments) {
    return static_cast<Stream&>(*streams_.emplace_back(std::make_unique<Stream>(*this, arguments...)));
}

XPoseStream& XTakeAttribute::AddPoseStream() {
    if (!name_.empty()) TakeKindFromElements();
    return Add<XPoseStream>(GetNode());
}

XSampledStream& XTakeAttribute::AddSampledStream(std::uint32_t frameCount) {
    return Add<XSampledStream>(elementsPerSample_, frameCount);
}

XFCurveStream& XTakeAttribute::AddFCurveStream() { return Add<XFCurveStream>(); }

// Text gives no kind, and a pose no count: without a property, only the elements tell its size.
void XTakeAttribute::TakeKindFromElements() {
    for (const ValueKind kind : {kValueVector2, kValueVector3, kValueVector4, kValueMatrix}) {
        if (FloatsPerValue(kind) != elementsPerSample_ || FloatsPerValue(kind_) == elementsPerSample_)
            continue;
        kind_ = kind;
        for (const auto& stream : streams_) {
            if (stream->type_ != XAnimationStream::kPose) stream->kind_ = kind;
        }
    }
}

bool XTakeAttribute::ReadChunk(TextReader& in) {
    std::string name;
    if (!in.ReadField("ATTR", name)) return false;
    SetTarget(std::move(name));
    if (propertyId_ == 0 && GetNode() && !GetExtraAttribute())
        in.Warn("expected a property or an extra attribute of node " + Quote(GetNode()->GetName()) +
                ", found " + Quote(name_) + ": the channel animates nothing");

    std::uint32_t count = 0;
    if (!in.Expect("{") || !in.Expect("num_streams") || !in.ReadCount(count) ||
        !in.ReadField("elements_per_sample", elementsPerSample_))
        return false;
    streams_.clear();
    for (; count != 0; --count) {
        if (!ReadStream(in)) return false;
    }
    return in.Expect("}") && in.Good();
}

bool XTakeAttribute::ReadStream(TextReader& in) {
    const std::string_view keyword = in.Token();
    if (keyword == XPoseStream::kKeyword) {
        AddPoseStream();
    } else if (keyword == XSampledStream::kKeyword) {
        AddSampledStream();
    } else if (keyword == XFCurveStream::kKeyword) {
        AddFCurveStream();
    } else {
        return in.Fail("expected POSE_KEY, SAMPLED_KEYS or FCURVE_STREAM, found \"" + std::string(keyword) +
                       '"');
    }
    return in.Expect("{") && streams_.back()->ReadChunk(in) && in.Expect("}");
}

// A record gives each pose a kind of its own, but text is read by the kind of the property.
bool XTakeAttribute::PosesFitProperty() const {
    const XBase* const node = GetNode();
    if (!node || propertyId_ == 0) return true;
    const ValueKind expected = ValueKindOf(node->GetPropertyType(static_cast<int>(propertyId_)), kValueFloat);
    for (const auto& stream : streams_) {
        if (stream->type_ != XAnimationStream::kPose || stream->kind_ == expected) continue;
        LogError("Expected a pose of kind %u for %s.%s, found one of kind %u", unsigned{expected},
                 node->GetName(), GetName().c_str(), unsigned{stream->kind_});
        return false;
    }
    return true;
}

bool XTakeAttribute::WriteChunk(TextWriter& out) const {
    if (!PosesFitProperty()) return false;
    out << "\t\tATTR " << Word{GetName()} << "\n\t\t{\n\t\t\tnum_streams " << streams_.size()
        << "\n\t\t\telements_per_sample " << elementsPerSample_ << '\n';
    for (const auto& stream : streams_) stream->WriteChunk(out);
    out << "\t\t}\n";
    return out.Good();
}

bool XTakeAttribute::DoData(XFileIO& io) {
    constexpr std::size_t kLeastStreamBytes = 8;
    std::size_t count = streams_.size();
    if (!io.DoEach(propertyId_, elementsPerSample_) || !io.DoCount(count, kLeastStreamBytes)) return false;
    if (io.IsWriting()) {
        return std::all_of(streams_.begin(), streams_.end(), [&io](const auto& stream) {
            return io.DoEach(stream->type_, stream->kind_) && stream->DoData(io);
        });
    }
    name_.clear();
    streams_.clear();
    // A record names a property by its id; 0 is the writer's for a channel that has none.
    if (const XBase* node = GetNode(); node && propertyId_ != 0 && GetName().empty())
        io.Warn("expected the id of a property of node " + Quote(node->GetName()) + ", found " +
                std::to_string(propertyId_) + ": the channel animates nothing");
    for (; count != 0; --count) {
        if (!ReadStream(io)) return false;
    }
    return true;
}

bool XTakeAttribute::ReadStream(XFileIO& io) {
    std::uint32_t type = 0;
    if (!io.DoEach(type, kind_)) return false;
    switch (type) {
        case XAnimationStream::kPose: return AddPoseStream().DoData(io);
        case XAnimationStream::kSampled: return AddSampledStream().DoData(io);
        case XAnimationStream::kFCurve: return AddFCurveStream().DoData(io);
        default: LogError("Expected a stream type of 0, 1 or 2, found %u", type); return false;
    }
}

}  // namespace YRT
