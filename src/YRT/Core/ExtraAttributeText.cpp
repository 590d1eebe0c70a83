// How the value of an extra attribute is spelled in text. The uneven spacing is the format's.

#include <YRT/Core/ExtraAttribute.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

using Message = XExtraAttribute::Message;
using MessageArray = XExtraAttribute::MessageArray;

// In the order of the type codes.
constexpr std::string_view kKindWords[] = {
    "bool",
    "colour",
    "float",
    "float2",
    "float3",
    "float4",
    "int",
    "int2",
    "int3",
    "int4",
    "string",
    "message",
    "matrix",
    "vector<bool>",
    "vector<colour>",
    "vector<float>",
    "vector<float2>",
    "vector<float3>",
    "vector<float4>",
    "vector<int>",
    "vector<int2>",
    "vector<int3>",
    "vector<int4>",
    "vector<string>",
    "vector<message>",
    "vector<matrix>",
};

// The characters that a string escapes, and the letter after the backslash for each.
constexpr std::string_view kEscaped{"\0\a\t\n\r\"\\", 7};
constexpr std::string_view kEscapeLetters = "0atnr\"\\";

/// Writes one value, with `gap` between its components.
template <class T>
void WriteItem(TextWriter& out, const T& value, std::string_view gap) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        out << (value != 0);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out << value;
    } else {
        out << value.x << gap << value.y;
        if constexpr (kTokensOf<T> >= 3) out << gap << value.z;
        if constexpr (kTokensOf<T> >= 4) out << gap << value.w;
    }
}

void WriteItem(TextWriter& out, const XRgba& colour, std::string_view) {
    out << XVec3{colour.r, colour.g, colour.b};
}

void WriteItem(TextWriter& out, const XMat44& matrix, std::string_view) {
    for (const auto& row : matrix.m) {
        for (const float value : row) out << value << ' ';
    }
}

void WriteItem(TextWriter& out, const std::string& text, std::string_view) {
    out << '"';
    for (const char c : text) {
        if (const std::size_t escape = kEscaped.find(c); escape != std::string_view::npos) {
            out << '\\' << kEscapeLetters[escape];
        } else {
            out << c;
        }
    }
    out << '"';
}

struct ArrayLayout {
    std::string_view open = "\n\t\t{\n", beforeItem = "\t\t\t", afterItem = "\n", close = "\t\t}";
};

template <class T>
constexpr ArrayLayout LayoutOf() {
    if (std::is_arithmetic_v<T>) return {" { ", "", " ", " }"};
    if (std::is_same_v<T, XRgba>) return {.open = " {\n", .close = " }"};
    if (std::is_same_v<T, XVec2>) return {.beforeItem = ""};
    if (std::is_same_v<T, XMat44>) return {.open = "\t\t{\n"};
    return {};
}

template <class T>
void WriteAfterKind(TextWriter& out, const T& value) {
    WriteItem(out << ' ', value, " ");
}

void WriteAfterKind(TextWriter&, const Message&) {}

void WriteAfterKind(TextWriter& out, const MessageArray& messages) { out << ' ' << messages.count; }

template <class T>
void WriteAfterKind(TextWriter& out, const qvtl::vector<T>& items) {
    constexpr ArrayLayout kLayout = LayoutOf<T>();
    out << ' ' << items.size() << kLayout.open;
    for (const T& item : items) {
        WriteItem(out << kLayout.beforeItem, item, "  ");
        out << kLayout.afterItem;
    }
    out << kLayout.close;
}

template <class T>
bool ReadItem(TextReader& in, T& value) {
    return in.Read(value);
}

bool ReadItem(TextReader&, Message&) { return true; }

bool ReadItem(TextReader& in, MessageArray& messages) { return in.Read(messages.count); }

bool ReadItem(TextReader& in, XRgba& colour) { return in.Read(colour.r, colour.g, colour.b); }

bool ReadItem(TextReader& in, std::uint8_t& flag) {
    std::int32_t number = 0;
    const bool read = in.Read(number);
    flag = number != 0;
    return read;
}

bool ReadItem(TextReader& in, std::string& text) {
    text = ReadQuotedString(in);
    return in.Good();
}

template <class T>
bool ReadItem(TextReader& in, qvtl::vector<T>& items) {
    std::uint32_t count = 0;
    if (!in.ReadCount(count, std::is_same_v<T, XRgba> ? 3 : kTokensOf<T>) || !in.Expect("{")) return false;
    items.resize(count);
    const auto read = [&in](T& item) {
        if constexpr (std::is_same_v<T, std::string>) {
            item = ReadQuotedString(in, true);
            return in.Good();
        } else {
            return ReadItem(in, item);
        }
    };
    return std::all_of(items.begin(), items.end(), read) && in.Expect("}");
}

}  // namespace

std::string ReadQuotedString(TextReader& in, bool onItsOwnLine) {
    const auto blank = [](std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); };
    std::string_view line = in.Line();
    if (blank(line) && !onItsOwnLine) line = in.PeekToken().starts_with('"') ? in.Line() : "";
    while (blank(line) && onItsOwnLine && in.Good()) line = in.Line();

    std::string text;
    line.remove_prefix(std::min(line.find('"'), line.size()));
    for (std::size_t i = 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            if (line[i] != '\0') text += line[i];
        } else if (++i < line.size()) {
            if (const std::size_t escape = kEscapeLetters.find(line[i]); escape != std::string_view::npos)
                text += kEscaped[escape];
        }
    }
    return text;
}

void XExtraAttribute::WriteValue(TextWriter& out) const {
    out << kKindWords[value_.index()];
    std::visit([&out](const auto& value) { WriteAfterKind(out, value); }, value_);
}

bool XExtraAttribute::ReadValue(TextReader& in) {
    // An attribute of an unknown type is kept without its value, which is the rest of the line.
    const std::optional<std::uint32_t> kind =
        ReadWord(in, kKindWords, "attribute " + Quote(GetName()) + " without the rest of its line");
    SetType(kind ? kBool + static_cast<std::int32_t>(*kind) : kUnknown);
    if (!kind) in.Line();
    return std::visit([&in](auto& value) { return ReadItem(in, value); }, value_) && in.Good();
}

}  // namespace YRT
