#pragma once

#include <YRT/Core/Arrays.h>

#include <memory>
#include <span>
#include <string_view>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;
class XSampledStream;
class XTakeAttribute;

/// What an attribute of a take animates. The binary form stores these numbers, and may hold others.
enum ValueKind : std::uint32_t {
    kValueFloat,  ///< also a bool or a whole number
    kValueVector2,
    kValueVector3,
    kValueVector4,  ///< also a colour
    kValueQuaternion,
    kValueMatrix,
    kValueFloatArray,
    kValueVector3Array,  ///< stored, but evaluated by no stream
};

/// The floats of one value; of one element for a float array, and 0 for a kind that no stream handles.
std::uint32_t FloatsPerValue(ValueKind kind);

/// One way of giving the values of a take's attribute over time.
class XAnimationStream {
public:
    enum StreamType : std::uint32_t { kPose, kSampled, kFCurve };

    XAnimationStream& operator=(const XAnimationStream&) = delete;
    virtual ~XAnimationStream() = default;

    StreamType GetStreamType() const { return type_; }
    ValueKind GetValueKind() const { return kind_; }
    const XTakeAttribute* GetAttribute() const { return attribute_; }
    /// Null for the other types of stream.
    XSampledStream* AsSampledStream();
    const XSampledStream* AsSampledStream() const;

    /// Writes the value at a time to `output`, which has room for one value of the stream's kind (for a
    /// float array, one float per element) and is filled with zeros.
    virtual void Evaluate(float time, float* output) = 0;
    virtual float Reserved1() const { return 0; }
    virtual float Reserved2() const { return 0; }

    /// The bytes of the record, and of the type and kind that the attribute writes ahead of it.
    std::uint32_t GetDataSize() const;
    virtual bool DoData(XFileIO& /*io*/) { return true; }
    /// Reads what stands between the braces.
    virtual bool ReadChunk(TextReader& /*in*/) { return false; }
    /// Writes the whole block.
    virtual bool WriteChunk(TextWriter& /*out*/) const { return false; }

protected:
    XAnimationStream(StreamType type, const XTakeAttribute& attribute);
    XAnimationStream(const XAnimationStream&) = default;

private:
    friend class XTakeAttribute;

    /// A copy, which its new attribute has yet to claim.
    virtual std::unique_ptr<XAnimationStream> Clone() const = 0;

    StreamType type_;
    ValueKind kind_;
    const XTakeAttribute* attribute_;
};

/// The first `perLine` of each `stride` values as a line: a line break, `indent`, and a blank after each.
/// Values that make no whole stride are left out.
void WriteFloatLines(TextWriter& out, std::span<const float> values, std::size_t stride, std::size_t perLine,
                     std::string_view indent);

}  // namespace YRT
