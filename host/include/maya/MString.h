#pragma once

#include <maya/MStatus.h>

#include <iosfwd>
#include <string>

class MStringArray;

/// Text, as bytes. Numbers are appended and read without regard to the locale.
class MString {
public:
    MString() = default;
    MString(const char* text) : text_(text ? text : "") {}
    MString(const char* text, int length) { set(text, length); }

    MStatus set(const char* text);
    MStatus set(const char* text, int length);
    MStatus set(double value);
    void clear() { text_.clear(); }

    MString& operator=(double value);
    MString& operator+=(const MString& other);
    MString& operator+=(const char* text);
    MString& operator+=(double value);
    MString& operator+=(float value);
    MString& operator+=(int value);
    MString& operator+=(unsigned value);
    MString operator+(const MString& other) const { return MString(*this) += other; }
    MString operator+(const char* text) const { return MString(*this) += text; }
    MString operator+(double value) const { return MString(*this) += value; }
    friend MString operator+(const char* text, const MString& other) { return MString(text) += other; }

    bool operator==(const MString& other) const { return text_ == other.text_; }
    bool operator==(const char* text) const { return text_ == (text ? text : ""); }

    const char* asChar() const { return text_.c_str(); }
    const char* asChar(int& length) const;
    const char* asUTF8() const { return asChar(); }
    unsigned length() const { return static_cast<unsigned>(text_.size()); }
    unsigned numChars() const { return length(); }

    /// The position of the first or last such character, or -1.
    int index(char character) const { return static_cast<int>(text_.find(character)); }
    int rindex(char character) const { return static_cast<int>(text_.rfind(character)); }
    /// From `start` up to and including `end`, as far as the text reaches.
    MString substring(int start, int end) const;
    /// Appends the pieces between separators to `pieces`; empty ones are dropped.
    MStatus split(char separator, MStringArray& pieces) const;
    MString& toLowerCase();
    MString& toUpperCase();

    /// Whether the whole text is such a number.
    bool isInt() const;
    bool isUnsigned() const;
    bool isFloat() const { return isDouble(); }
    bool isDouble() const;
    /// The number with which the text starts, or 0.
    int asInt() const;
    unsigned asUnsigned() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;

    friend std::ostream& operator<<(std::ostream& stream, const MString& text);

private:
    std::string text_;
};
