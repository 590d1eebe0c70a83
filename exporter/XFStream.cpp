#include "exporter/XFStream.h"

#include <maya/MPoint.h>
#include <maya/MQuaternion.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "exporter/Plugs.h"

namespace YRTExport {

XFStream::XFStream(const std::string& path) : file_(path.c_str()), out_(file_.Get()) {
    if (IsOpen()) YRT::Platform::UseTextLineEnds(file_.Get());
}

bool XFStream::Close() {
    if (!IsOpen()) return false;
    const bool flushed = out_.Flush();
    return file_.Close() && flushed;
}

std::string XFStream::GetFailure() const {
    return out_.GetFailure().empty() ? file_.GetFailure() : out_.GetFailure();
}

XFStream& XFStream::operator<<(double value) {
    using Limits = std::numeric_limits<float>;
    constexpr double kLargest = Limits::max();
    // Readers take floats.
    if (!(std::abs(value) >= Limits::min() && std::abs(value) <= kLargest))
        return *this << static_cast<float>(std::clamp(value, -kLargest, kLargest));

    char text[16];
    const char* end =
        std::to_chars(text, std::end(text), value, std::chars_format::general, Limits::digits10).ptr;
    return *this << std::string_view(text, static_cast<std::size_t>(end - text));
}

XFStream& XFStream::operator<<(const MString& text) { return Write(text.asChar()); }

XFStream& XFStream::operator<<(const MFloatVector& v) { return *this << v.x << ' ' << v.y << ' ' << v.z; }

XFStream& XFStream::operator<<(const MVector& v) { return *this << v.x << ' ' << v.y << ' ' << v.z; }

XFStream& XFStream::operator<<(const MPoint& p) { return *this << p.x << ' ' << p.y << ' ' << p.z; }

XFStream& XFStream::operator<<(const MColor& c) {
    return *this << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
}

XFStream& XFStream::operator<<(const MQuaternion& q) {
    return *this << q.x << ' ' << q.y << ' ' << q.z << ' ' << q.w;
}

void XFStream::OpenBlock() {
    WriteLine('{');
    IncIndent();
}

bool XFStream::CloseBlock() {
    DecIndent();
    return WriteLine('}');
}

bool XFStream::WriteFloat3(std::string_view name, float x, float y, float z, const MFloatVector* scale) {
    return WriteLine(name, ' ',
                     scale ? MFloatVector(x * scale->x, y * scale->y, z * scale->z) : MFloatVector(x, y, z));
}

bool XFStream::WriteVector(std::string_view name, const MVector& vector, const MFloatVector* scale) {
    return WriteFloat3(name, static_cast<float>(vector.x), static_cast<float>(vector.y),
                       static_cast<float>(vector.z), scale);
}

bool XFStream::WriteColour(std::string_view name, const MColor& colour, const MFloatVector* scale) {
    return WriteFloat3(name, colour.r, colour.g, colour.b, scale);
}

bool XFStream::WriteIntArray(std::string_view name, std::span<const int> values) {
    WriteIndent() << name << ' ' << values.size() << ' ';
    for (const int value : values) *this << ' ' << value;
    return Write("\n").Good();
}

void XFStream::WriteIntRow(std::span<const int> values) {
    WriteIndent() << '\t';
    for (const int value : values) *this << value << ' ';
    *this << '\n';
}

bool XFStream::WriteIntPlug(std::string_view name, const MPlug& plug) {
    const auto value = ReadValue<int>(plug);
    return value && WriteInt(name, *value);
}

bool XFStream::WriteIntAttr(std::string_view name, const MObject& node, const char* attribute) {
    return WriteIntPlug(name, FindPlug(node, attribute));
}

bool XFStream::WriteFloatPlug(std::string_view name, const MPlug& plug, float factor) {
    const auto value = ReadValue<float>(plug);
    return value && WriteFloat(name, *value * factor);
}

bool XFStream::WriteFloatAttr(std::string_view name, const MObject& node, const char* attribute,
                              float factor) {
    return WriteFloatPlug(name, FindPlug(node, attribute), factor);
}

bool XFStream::WriteStringPlug(std::string_view name, const MPlug& plug) {
    const auto value = ReadValue<MString>(plug);
    if (!value) return false;
    // Readers know no escapes here, and look for the closing quote on this line.
    std::string text = value->asChar();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return WriteString(name, text);
}

bool XFStream::WriteStringAttr(std::string_view name, const MObject& node, const char* attribute) {
    return WriteStringPlug(name, FindPlug(node, attribute));
}

bool XFStream::WriteFloat3Plug(std::string_view name, const MPlug& plug, const MFloatVector* scale) {
    const auto value = ReadValue<MFloatVector>(plug);
    return value && WriteFloat3(name, value->x, value->y, value->z, scale);
}

bool XFStream::WriteFloat3Attr(std::string_view name, const MObject& node, const char* attribute,
                               const MFloatVector* scale) {
    return WriteFloat3Plug(name, FindPlug(node, attribute), scale);
}

XFStream& WriteQuotedString(XFStream& stream, const MString& text) {
    constexpr std::string_view kSpecial = "\a\t\n\"\\";
    constexpr std::string_view kEscapes = "atn\"\\";
    stream << '"';
    for (const char c : std::string_view(text.asChar())) {
        const std::size_t special = kSpecial.find(c);
        if (special == kSpecial.npos) {
            stream << c;
        } else {
            stream << '\\' << kEscapes[special];
        }
    }
    return stream << '"';
}

}  // namespace YRTExport
