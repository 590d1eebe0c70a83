#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <charconv>
#include <ostream>

#include "host/Api/Values.h"

namespace {

/// The shortest text that reads back as the same number.
template <class T>
std::string SpellNumber(T value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
}

template <class T>
struct LeadingNumber {
    T value{};
    bool isWholeText = false;

    explicit LeadingNumber(std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text.starts_with('+')) text.remove_prefix(1);
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        isWholeText = result.ec == std::errc() && result.ptr == end;
    }
};

void ShiftLetters(std::string& text, char from, char to) {
    for (char& c : text) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
}

}  // namespace

MStatus MString::set(const char* text) {
    text_ = text ? text : "";
    return MS::kSuccess;
}

MStatus MString::set(const char* text, int length) {
    if (length < 0 || (!text && length > 0)) return MS::kInvalidParameter;
    text_.assign(text ? text : "", length);
    return MS::kSuccess;
}

MStatus MString::set(double value) {
    *this = value;
    return MS::kSuccess;
}

MString& MString::operator=(double value) {
    clear();
    return *this += value;
}

MString& MString::operator+=(const MString& other) {
    text_ += other.text_;
    return *this;
}

MString& MString::operator+=(const char* text) {
    if (text) text_ += text;
    return *this;
}

MString& MString::operator+=(double value) {
    // `text + index` comes here too, and 100000 must not be spelled 1e+05.
    constexpr double kLargestPlain = 1e15;
    const bool whole = value > -kLargestPlain && value < kLargestPlain && value == double(MInt64(value));
    text_ += whole ? SpellNumber(MInt64(value)) : SpellNumber(value);
    return *this;
}

MString& MString::operator+=(float value) { return *this += SpellNumber(value).c_str(); }
MString& MString::operator+=(int value) { return *this += SpellNumber(value).c_str(); }
MString& MString::operator+=(unsigned value) { return *this += SpellNumber(value).c_str(); }

const char* MString::asChar(int& length) const {
    length = static_cast<int>(text_.size());
    return asChar();
}

MString MString::substring(int start, int end) const {
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(length()) - 1);
    return start > end ? MString() : MString(text_.data() + start, end - start + 1);
}

MStatus MString::split(char separator, MStringArray& pieces) const {
    const std::string text = text_;  // This string may be one of `pieces`.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.append(host::ToMString(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    return MS::kSuccess;
}

MString& MString::toLowerCase() {
    ShiftLetters(text_, 'A', 'a');
    return *this;
}

MString& MString::toUpperCase() {
    ShiftLetters(text_, 'a', 'A');
    return *this;
}

bool MString::isInt() const { return LeadingNumber<int>(text_).isWholeText; }
bool MString::isUnsigned() const { return LeadingNumber<unsigned>(text_).isWholeText; }
bool MString::isDouble() const { return LeadingNumber<double>(text_).isWholeText; }
int MString::asInt() const { return LeadingNumber<int>(text_).value; }
unsigned MString::asUnsigned() const { return LeadingNumber<unsigned>(text_).value; }
double MString::asDouble() const { return LeadingNumber<double>(text_).value; }

std::ostream& operator<<(std::ostream& stream, const MString& text) { return stream << text.text_; }
