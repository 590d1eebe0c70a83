#pragma once

#include <YRT/Core/Arrays.h>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace YRT {

/// Text that must read back as one token: whitespace, and an empty text, are written as "_".
struct Word {
    std::string_view text;
};

/// Text between double quotes, for readers that know no escapes: a double quote in it is written as
/// a single one and a line break as a blank.
struct Quoted {
    std::string_view text;
};

/// A text that a reader takes either in double quotes or as one token, as INFO's are. One that holds a double
/// quote is written as a token where it can be, so that the quote is kept; otherwise as `Quoted`.
struct InfoText {
    std::string_view text;
};

/// Writes the ASCII form through a buffer, whatever the process locale. Floats get six significant
/// digits; NaN is written as 0 and an infinity as the largest float, because no reader takes their words.
class TextWriter {
public:
    explicit TextWriter(std::ostream& stream);
    explicit TextWriter(std::FILE* file);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter() { Flush(); }

    /// No write has failed so far. Only Flush speaks for the text that is still in the buffer.
    bool Good() const { return !failed_; }
    /// Hands the buffered text to the stream, and a C stream's own buffer to the system.
    bool Flush();
    /// Why the first failed write to a C stream failed, in the system's words; empty when none did.
    const std::string& GetFailure() const { return failure_; }

    /// Writes text that the model does not hold each time it is written: the default for what a list
    /// lacks, or a name that is repeated. A few bytes of a damaged file can ask for terabytes of that, so
    /// padding out of proportion to the rest of the text logs an error and fails the writer.
    bool Pad(std::string_view text, std::uint64_t times = 1);
    bool Pad(Word word);

    TextWriter& operator<<(std::string_view text);
    TextWriter& operator<<(const char* text) { return *this << std::string_view(text); }
    TextWriter& operator<<(Word word);
    TextWriter& operator<<(Quoted quoted);
    TextWriter& operator<<(InfoText text);
    TextWriter& operator<<(char c) {
        MakeRoom();
        *next_++ = c;
        return *this;
    }
    TextWriter& operator<<(bool value) { return *this << (value ? '1' : '0'); }
    TextWriter& operator<<(float value);
    template <std::integral Integer>
    TextWriter& operator<<(Integer value) {
        MakeRoom();
        next_ = std::to_chars(next_, next_ + kLongestNumber, value).ptr;
        return *this;
    }
    template <class Enum>
    requires std::is_enum_v<Enum> TextWriter& operator<<(Enum value) {
        return *this << static_cast<std::underlying_type_t<Enum>>(value);
    }

    TextWriter& operator<<(const XVec2& v) { return *this << v.x << ' ' << v.y; }
    TextWriter& operator<<(const XVec3& v) { return *this << v.x << ' ' << v.y << ' ' << v.z; }
    TextWriter& operator<<(const XVec4& v) { return *this << v.x << ' ' << v.y << ' ' << v.z << ' ' << v.w; }
    TextWriter& operator<<(const XQuat& q) { return *this << q.x << ' ' << q.y << ' ' << q.z << ' ' << q.w; }
    TextWriter& operator<<(const XRgba& c) { return *this << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a; }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;
    static constexpr std::size_t kLongestNumber = 32;

    std::size_t Room() const { return kBufferSize - static_cast<std::size_t>(next_ - buffer_.get()); }
    void MakeRoom() {
        if (Room() < kLongestNumber) Flush();
    }
    bool AllowPadding(std::uint64_t bytes);

    std::ostream* stream_ = nullptr;
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_{new char[kBufferSize]};
    char* next_ = buffer_.get();
    std::uint64_t flushed_ = 0;
    std::uint64_t padded_ = 0;
    bool failed_ = false;
    std::string failure_;
};

/// Four lines of four values.
TextWriter& WriteMatrixText(TextWriter& out, const XMat44& matrix);

}  // namespace YRT
