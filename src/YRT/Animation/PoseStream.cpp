#include <YRT/Animation/PoseStream.h>

#include <YRT/Animation/TakeAttribute.h>
#include <YRT/Core/Base.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {
namespace {

/// The length of the float array that the attribute animates.
std::size_t CountElements(const XTakeAttribute& attribute, const XBase* node) {
    XFloatArray elements;
    if (node) node->GetProperty(static_cast<int>(attribute.GetPropertyId()), elements);
    return elements.size();
}

}  // namespace

XPoseStream::XPoseStream(const XTakeAttribute& attribute, const XBase* node)
    : XAnimationStream(kPose, attribute) {
    if (GetValueKind() == kValueFloatArray) {
        value_.resize(CountElements(attribute, node));
    } else if (GetValueKind() == kValueMatrix) {
        value_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    } else {
        value_.resize(FloatsPerValue(GetValueKind()));
    }
}

std::uint32_t XPoseStream::GetNumElements() const {
    return GetValueKind() == kValueFloatArray ? static_cast<std::uint32_t>(value_.size()) : 0;
}

bool XPoseStream::SetValue(const XFloatArray& value) {
    if (value.size() != value_.size()) return false;
    value_ = value;
    return true;
}

void XPoseStream::Evaluate(float /*time*/, float* output) { std::copy(value_.begin(), value_.end(), output); }

XFloatArray XPoseStream::ValueToSave() const {
    XFloatArray saved = value_;
    if (GetValueKind() == kValueFloatArray)
        saved.resize(CountElements(*GetAttribute(), GetAttribute()->GetNode()));
    return saved;
}

bool XPoseStream::DoData(XFileIO& io) {
    if (io.IsReading()) return io.DoData(value_.data(), value_.size()) != 0;
    XFloatArray saved = ValueToSave();
    return io.DoData(saved.data(), saved.size()) != 0;
}

bool XPoseStream::ReadChunk(TextReader& in) {
    for (float& value : value_) {
        if (GetValueKind() == kValueFloatArray) in.Token();  // the element's number in brackets
        if (!in.Read(value)) return false;
    }
    return in.Good();
}

bool XPoseStream::WriteChunk(TextWriter& out) const {
    out << "\t\t\t" << kKeyword << "\n\t\t\t{\n";
    const XFloatArray saved = ValueToSave();
    if (GetValueKind() == kValueFloatArray && !saved.empty()) {
        for (std::size_t i = 0; i < saved.size(); ++i) out << "\t\t\t\t[" << i << "] " << saved[i] << '\n';
    } else {
        out << "\t\t\t\t";
        for (const float value : saved) out << value << ' ';
        out << '\n';
    }
    out << "\t\t\t}\n";
    return out.Good();
}

}  // namespace YRT
