#include <maya/MString.h>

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

}  // namespace

MStatus MString::set(const char* text, int length) {
    if (length < 0 || (!text && length > 0)) return MS::kInvalidParameter;
    text_.assign(text ? text : "", length);
    return MS::kSuccess;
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

MString& MString::toLowerCase() {
    for (char& c : text_) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const MString& text) { return stream << text.text_; }
