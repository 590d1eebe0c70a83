#pragma once

#include <maya/MStatus.h>

#include <iosfwd>
#include <string>

/// Text, as bytes. Numbers are appended without regard to the locale.
class MString {
public:
    MString() = default;
    MString(const char* text) : text_(text ? text : "") {}
    MString(const char* text, int length) { set(text, length); }

    MStatus set(const char* text, int length);
    void clear() { text_.clear(); }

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
    unsigned length() const { return static_cast<unsigned>(text_.size()); }

    /// The position of the first or last such character, or -1.
    int index(char character) const { return static_cast<int>(text_.find(character)); }
    int rindex(char character) const { return static_cast<int>(text_.rfind(character)); }
    MString& toLowerCase();

    friend std::ostream& operator<<(std::ostream& stream, const MString& text);

private:
    std::string text_;
};
