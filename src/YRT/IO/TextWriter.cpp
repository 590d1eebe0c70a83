#include <YRT/IO/TextWriter.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/TextReader.h>
#include <YRT/Platform/Platform.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace YRT {

TextWriter::TextWriter(std::ostream& stream) : stream_(&stream) {}

TextWriter::TextWriter(std::FILE* file) : file_(file) {}

bool TextWriter::Flush() {
    const auto size = static_cast<std::size_t>(next_ - buffer_.get());
    next_ = buffer_.get();
    flushed_ += size;
    if (failed_ || size == 0) return !failed_;
    // Through the C library's buffer as well: a full disk may show only there, and closing the file need not
    // report it.
    failed_ = stream_ ? !stream_->write(next_, static_cast<std::streamsize>(size))
                      : std::fwrite(next_, 1, size, file_) != size || std::fflush(file_) != 0;
    if (failed_ && file_) failure_ = Platform::WriteFailure();
    return !failed_;
}

bool TextWriter::AllowPadding(std::uint64_t bytes) {
    constexpr std::uint64_t kFreePadding = 8 << 20;
    constexpr std::uint64_t kPaddingPerByte = 4;
    if (failed_) return false;

    const std::uint64_t content = flushed_ + (kBufferSize - Room()) - padded_;
    padded_ += bytes;
    if (padded_ <= kFreePadding + kPaddingPerByte * content) return true;

    LogError("The ascii form would need %s bytes of defaults and repeated names for %s bytes of content",
             std::to_string(padded_).c_str(), std::to_string(content).c_str());
    failed_ = true;
    return false;
}

bool TextWriter::Pad(std::string_view text, std::uint64_t times) {
    if (!AllowPadding(text.size() * times)) return false;
    for (; times != 0; --times) *this << text;
    return Good();
}

bool TextWriter::Pad(Word word) { return AllowPadding(word.text.size()) && (*this << word).Good(); }

TextWriter& TextWriter::operator<<(std::string_view text) {
    while (text.size() > Room()) {
        const std::size_t fits = Room();
        next_ = std::copy_n(text.data(), fits, next_);
        text.remove_prefix(fits);
        Flush();
    }
    next_ = std::copy(text.begin(), text.end(), next_);
    return *this;
}

TextWriter& TextWriter::operator<<(Word word) {
    if (word.text.empty()) return *this << '_';
    for (const char c : word.text) *this << (IsSpace(c) ? '_' : c);
    return *this;
}

TextWriter& TextWriter::operator<<(Quoted quoted) {
    *this << '"';
    for (const char c : quoted.text) *this << (c == '"' ? '\'' : c == '\n' ? ' ' : c);
    return *this << '"';
}

TextWriter& TextWriter::operator<<(InfoText text) {
    const std::string_view value = text.text;
    const bool asToken = value.find('"') != std::string_view::npos && !value.starts_with('"') &&
                         std::none_of(value.begin(), value.end(), IsSpace);
    return asToken ? *this << value : *this << Quoted{value};
}

TextWriter& TextWriter::operator<<(float value) {
    constexpr int kSignificantDigits = 6;
    if (!std::isfinite(value))
        value = std::isnan(value) ? 0 : std::copysign(std::numeric_limits<float>::max(), value);
    MakeRoom();
    next_ =
        std::to_chars(next_, next_ + kLongestNumber, value, std::chars_format::general, kSignificantDigits)
            .ptr;
    return *this;
}

TextWriter& WriteMatrixText(TextWriter& out, const XMat44& matrix) {
    for (const auto& row : matrix.m) out << XVec4{row[0], row[1], row[2], row[3]} << '\n';
    return out;
}

}  // namespace YRT
