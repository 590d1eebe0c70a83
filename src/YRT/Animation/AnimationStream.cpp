#include <YRT/Animation/AnimationStream.h>

#include <YRT/Animation/SampledStream.h>
#include <YRT/Animation/TakeAttribute.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

std::uint32_t FloatsPerValue(ValueKind kind) {
    switch (kind) {
        case kValueFloat:
        case kValueFloatArray: return 1;
        case kValueVector2: return 2;
        case kValueVector3: return 3;
        case kValueVector4:
        case kValueQuaternion: return 4;
        case kValueMatrix: return 16;
        default: return 0;
    }
}

XAnimationStream::XAnimationStream(StreamType type, const XTakeAttribute& attribute)
    : type_(type), kind_(attribute.GetValueKind()), attribute_(&attribute) {}

XSampledStream* XAnimationStream::AsSampledStream() {
    return type_ == kSampled ? static_cast<XSampledStream*>(this) : nullptr;
}

const XSampledStream* XAnimationStream::AsSampledStream() const {
    return type_ == kSampled ? static_cast<const XSampledStream*>(this) : nullptr;
}

std::uint32_t XAnimationStream::GetDataSize() const {
    return std::uint32_t{sizeof type_ + sizeof kind_} + MeasureRecord(*this);
}

void WriteFloatLines(TextWriter& out, std::span<const float> values, std::size_t stride, std::size_t perLine,
                     std::string_view indent) {
    for (; stride != 0 && values.size() >= stride; values = values.subspan(stride)) {
        out << '\n' << indent;
        for (const float value : values.first(perLine)) out << value << ' ';
    }
}

}  // namespace YRT
