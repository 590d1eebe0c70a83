#pragma once

#include <YRT/IO/ReplacementFile.h>
#include <YRT/IO/TextWriter.h>

#include <span>
#include <string>
#include <string_view>

class MColor;
class MFloatVector;
class MObject;
class MPlug;
class MPoint;
class MQuaternion;
class MString;
class MVector;

namespace YRTExport {

/// The text of a scene file, with an indentation depth. Whatever the locale, numbers get six significant
/// digits; NaN is written as 0 and what is beyond the floats as the largest one.
///
/// A failed write is remembered until `Close`, so the results of single lines need not be tested.
///
/// The text goes to a temporary file, and the target keeps what it holds until that is committed.
class XFStream {
public:
    explicit XFStream(const std::string& path);

    bool IsOpen() const { return file_.Get() != nullptr; }
    /// Why the target cannot be written, as an `errno` value.
    int GetOpenError() const { return file_.GetOpenError(); }
    bool Good() const { return IsOpen() && out_.Good(); }
    /// Whether all the text has reached the file. Nothing may be written afterwards.
    bool Close();
    /// Why a write, or `Close`, failed, in the system's words; empty when the system gave no reason.
    std::string GetFailure() const;
    /// Where the text is until it is committed.
    const std::string& GetWrittenPath() const { return file_.GetWrittenPath(); }
    /// The file, to be committed once closed. Without a commit it is removed.
    YRT::ReplacementFile& GetFile() { return file_; }

    void IncIndent() { ++depth_; }
    void DecIndent() { --depth_; }
    XFStream& WriteIndent() {
        for (int level = 0; level < depth_; ++level) out_ << '\t';
        return *this;
    }

    // Raw text and values. The numbers of a vector are separated by blanks.

    XFStream& Write(std::string_view text) { return *this << text; }
    template <class Value>
    requires requires(YRT::TextWriter& out, const Value& value) { out << value; }
    XFStream& operator<<(const Value& value) {
        out_ << value;
        return *this;
    }
    XFStream& operator<<(double value);
    XFStream& operator<<(const MString& text);
    XFStream& operator<<(const MFloatVector& vector);
    XFStream& operator<<(const MVector& vector);
    /// Without w.
    XFStream& operator<<(const MPoint& point);
    /// With alpha.
    XFStream& operator<<(const MColor& colour);
    XFStream& operator<<(const MQuaternion& rotation);

    /// The indentation, the pieces with nothing between them, and a line end.
    template <class... Pieces>
    bool WriteLine(const Pieces&... pieces) {
        WriteIndent();
        (*this << ... << pieces) << '\n';
        return Good();
    }

    /// A line with "{", after which lines are one level deeper, and the line with "}" that ends this.
    void OpenBlock();
    bool CloseBlock();

    // A keyword, a blank and a value

    bool WriteInt(std::string_view name, int value) { return WriteLine(name, ' ', value); }
    bool WriteFloat(std::string_view name, float value) { return WriteLine(name, ' ', value); }
    /// In double quotes, and not escaped.
    bool WriteString(std::string_view name, std::string_view text) {
        return WriteLine(name, " \"", text, '"');
    }
    bool WriteFloat2(std::string_view name, float x, float y) { return WriteLine(name, ' ', x, ' ', y); }
    bool WriteFloat3(std::string_view name, float x, float y, float z, const MFloatVector* scale = nullptr);
    bool WriteVector(std::string_view name, const MVector& vector, const MFloatVector* scale = nullptr);
    /// Without alpha.
    bool WriteColour(std::string_view name, const MColor& colour, const MFloatVector* scale = nullptr);
    /// The count, then the elements.
    bool WriteIntArray(std::string_view name, std::span<const int> values);

    // A value alone, one tab deeper than a keyword

    bool WriteIntItem(int value) { return WriteLine('\t', value); }
    bool WriteFloatItem(float value) { return WriteLine('\t', value); }
    bool WritePointItem(const MPoint& point) { return WriteLine('\t', point); }
    /// All on one line, with a blank after each.
    void WriteIntRow(std::span<const int> values);

    // A keyword and the value of a plug. One that is missing or unreadable gives false and no line, which
    // makes most chunks unreadable: lines that a reader requires go through `WriteAttrLines`.

    bool WriteIntPlug(std::string_view name, const MPlug& plug);
    bool WriteIntAttr(std::string_view name, const MObject& node, const char* attribute);
    bool WriteFloatPlug(std::string_view name, const MPlug& plug, float factor = 1);
    bool WriteFloatAttr(std::string_view name, const MObject& node, const char* attribute, float factor = 1);
    bool WriteStringPlug(std::string_view name, const MPlug& plug);
    bool WriteStringAttr(std::string_view name, const MObject& node, const char* attribute);
    bool WriteFloat3Plug(std::string_view name, const MPlug& plug, const MFloatVector* scale = nullptr);
    bool WriteFloat3Attr(std::string_view name, const MObject& node, const char* attribute,
                         const MFloatVector* scale = nullptr);

private:
    YRT::ReplacementFile file_;
    YRT::TextWriter out_;
    int depth_ = 0;
};

/// In double quotes, with the escapes of extra attributes.
XFStream& WriteQuotedString(XFStream& stream, const MString& text);

}  // namespace YRTExport
