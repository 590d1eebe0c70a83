#include <YRT/Animation/SampledStream.h>

#include <YRT/Animation/AnimationTake.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

#include <array>
#include <cmath>

namespace YRT {

XSampledStream::XSampledStream(const XTakeAttribute& attribute, std::uint32_t elementsPerSample,
                               std::uint32_t frameCount)
    : XAnimationStream(kSampled, attribute), elementsPerSample_(elementsPerSample) {
    const std::uint64_t floats = std::uint64_t{elementsPerSample} * frameCount;
    if (floats > XFloatArray::max_size()) throw std::bad_alloc();
    samples_.resize(static_cast<std::size_t>(floats));
}

std::uint32_t XSampledStream::GetNumSamples() const {
    return elementsPerSample_ == 0 ? 0 : static_cast<std::uint32_t>(samples_.size() / elementsPerSample_);
}

const float* XSampledStream::Find(std::size_t sample, std::size_t count) const {
    if (elementsPerSample_ == 0 || samples_.size() < count) return nullptr;
    if (sample > (samples_.size() - count) / elementsPerSample_) return nullptr;
    return samples_.data() + sample * elementsPerSample_;
}

float XSampledStream::GetFloat(std::size_t sample) const {
    const float* const v = Find(sample, 1);
    return v ? v[0] : 0;
}

XVec2 XSampledStream::GetVector2(std::size_t sample) const {
    const float* const v = Find(sample, 2);
    return v ? XVec2{v[0], v[1]} : XVec2{};
}

XVec3 XSampledStream::GetVector3(std::size_t sample) const {
    const float* const v = Find(sample, 3);
    return v ? XVec3{v[0], v[1], v[2]} : XVec3{};
}

XVec4 XSampledStream::GetVector4(std::size_t sample) const {
    const float* const v = Find(sample, 4);
    return v ? XVec4{v[0], v[1], v[2], v[3]} : XVec4{};
}

XQuat XSampledStream::GetQuaternion(std::size_t sample) const {
    const float* const v = Find(sample, 4);
    return v ? XQuat{v[0], v[1], v[2], v[3]} : XQuat{};
}

void XSampledStream::Evaluate(float time, float* output) {
    if (GetNumSamples() == 0 || GetValueKind() > kValueQuaternion) return;

    const XTakeNode* const owner = GetAttribute()->GetTakeNode();
    const double offset = double{time} - (owner ? std::trunc(double{owner->GetTake().GetStartTime()}) : 0);
    const std::uint32_t last = GetNumSamples() - 1;
    const double position = offset > 0 ? std::min<double>(offset, last) : 0;
    const auto before = static_cast<std::uint32_t>(position);
    const std::uint32_t after = std::min(before + 1, last);
    const auto fraction = static_cast<float>(position - before);

    const std::uint32_t count = std::min(FloatsPerValue(GetValueKind()), elementsPerSample_);
    if (GetValueKind() == kValueQuaternion && count == FloatsPerValue(kValueQuaternion)) {
        XQuat q;
        q.Slerp(GetQuaternion(before), GetQuaternion(after), fraction);
        std::copy_n(std::array{q.x, q.y, q.z, q.w}.begin(), count, output);
        return;
    }
    const float* const from = Find(before, count);
    const float* const to = Find(after, count);
    for (std::uint32_t i = 0; i < count; ++i) output[i] = from[i] + fraction * (to[i] - from[i]);
}

bool XSampledStream::DoData(XFileIO& io) { return io.DoData(samples_) != 0; }

// The take's range does not tell how many there are: 0.5 to 3.2 is three frames long and has four samples.
bool XSampledStream::ReadChunk(TextReader& in) {
    samples_.clear();
    while (!in.NextIs('}')) {
        float value = 0;
        if (!in.Read(value)) return false;
        Append(samples_, value);
    }
    samples_.resize(samples_.size());  // gives back the spare capacity
    if (samples_.size() == std::size_t{GetNumSamples()} * elementsPerSample_) return true;
    return in.Fail("expected whole samples of " + std::to_string(elementsPerSample_) + " numbers, found " +
                   std::to_string(samples_.size()) + " numbers");
}

bool XSampledStream::WriteChunk(TextWriter& out) const {
    out << "\t\t\t" << kKeyword << "\n\t\t\t{\n";
    WriteFloatLines(out, samples_, elementsPerSample_, elementsPerSample_, "\t\t\t\t");
    out << "\n\t\t\t}\n";
    return out.Good();
}

}  // namespace YRT
