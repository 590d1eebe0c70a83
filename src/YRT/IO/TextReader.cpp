#include <YRT/IO/TextReader.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/WorkerPool.h>
#include <YRT/Platform/Platform.h>
#include <fast_float.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>

namespace YRT {
namespace {

constexpr std::size_t kReadBlockSize = 64 * 1024;
constexpr std::size_t kQuotedTokenLength = 40;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLower(x) == ToLower(y); });
}

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = ToLower(c);
    return lower;
}

/// Whether a number that reads as zero has a digit other than 0 before its exponent.
bool IsUnderflow(std::string_view number) {
    return std::any_of(
        number.begin(),
        std::find_if(number.begin(), number.end(), [](char c) { return c == 'e' || c == 'E'; }),
        [](char c) { return c >= '1' && c <= '9'; });
}

/// The first `c` from `from` on, or `end`.
const char* Find(const char* from, const char* end, char c) {
    if (from == end) return end;
    const void* const found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

const char* FindSpace(const char* from, const char* end) { return std::find_if(from, end, IsSpace); }

const char* SkipSpaces(const char* from, const char* end) {
    while (from != end && IsSpace(*from)) ++from;
    return from;
}

/// Where the `count`-th token after `from` ends, or `end`.
const char* AfterTokens(const char* from, const char* end, std::uint64_t count) {
    for (; count != 0 && from != end; --count) from = FindSpace(SkipSpaces(from, end), end);
    return from;
}

/// How many tokens begin from `from` to `end`.
std::uint64_t CountTokens(const char* from, const char* end) {
    std::uint64_t tokens = 0;
    bool spaceBefore = true;
#if defined(__SSE2__)
    for (; end - from >= 64; from += 64) {
        const std::uint64_t spaces = scan::SpaceMask(from);
        tokens += static_cast<std::uint64_t>(std::popcount(~spaces & ((spaces << 1) | spaceBefore)));
        spaceBefore = (spaces >> 63) != 0;
    }
#endif
    for (; from != end; ++from) {
        const bool space = IsSpace(*from);
        tokens += spaceBefore && !space;
        spaceBefore = space;
    }
    return tokens;
}

/// The value of the digits that begin at `from`, and where they end; null when there are more than a whole
/// number of 32 bits can have.
inline const char* ReadDigits(const char* from, const char* end, std::uint64_t& magnitude) {
    // A run of up to seven digits, eight characters at a time: most counts and indices are one.
    if (end - from >= 8) {
        if (const scan::DigitRun run = scan::ReadDigitRun(from); run.length != 0) {
            magnitude = run.value;
            return from + run.length;
        }
    }
    // Past leading zeros, more than ten digits are too many for 32 bits, whatever the sum comes to.
    constexpr std::ptrdiff_t kMostDigits = 10;
    const char* first = from;
    while (first != end && *first == '0') ++first;
    const char* stop = first;
    for (magnitude = 0; stop != end && IsDigit(*stop); ++stop)
        magnitude = magnitude * 10 + static_cast<unsigned>(*stop - '0');
    return stop - first > kMostDigits ? nullptr : stop;
}

// Pieces for each thread, so that one that the system holds back leaves its share to the others.
constexpr unsigned kPiecesPerThread = 4;

/// Why a read of `stream` gave less than it was asked for: the text ended early, or the system failed the
/// read and gives its reason. Call it right after the read.
std::string CutShort(const std::istream& stream) {
    std::string problem = "the file could not be read to its end";
    if (!stream.bad()) return problem;
    return problem + ": " + (errno != 0 ? std::strerror(errno) : "the system gave no reason");
}

}  // namespace

TextThreads& TextThreadSettings() {
    static TextThreads settings{ThreadsFromSetting(std::getenv("YRT_THREADS"))};
    return settings;
}

unsigned ThreadsFromSetting(const char* setting) {
    const unsigned most = Platform::ProcessorsAvailable();
    if (!setting) return most;
    unsigned threads = 0;
    const char* const end = setting + std::strlen(setting);
    const auto [stop, error] = std::from_chars(setting, end, threads);
    return error == std::errc{} && stop == end && threads != 0 ? std::min(threads, most) : most;
}

namespace {

/// A float that the digits from `digits` on spell exactly, without an exponent, or null when they need the
/// general parser. A whole number up to 2^24 and a power of ten up to 10^10 are both exact in a float, so
/// their quotient is the float nearest to the decimal, which is what the general parser gives.
inline const char* ParsePlainDecimal(const char* const digits, const char* const end, float& value) {
    constexpr float kPowersOfTen[] = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
    constexpr std::uint64_t kMostExact = std::uint64_t{1} << 24;
    constexpr std::ptrdiff_t kMostDigits = 18;  // so that the sum cannot overflow
    std::uint64_t mantissa = 0;
    std::ptrdiff_t numDigits = 0;
    std::ptrdiff_t decimals = 0;
    const char* next = digits;
    for (; next != end && IsDigit(*next); ++next, ++numDigits)
        mantissa = mantissa * 10 + static_cast<unsigned>(*next - '0');
    if (next != end && *next == '.') {
        for (++next; next != end && IsDigit(*next); ++next, ++numDigits, ++decimals)
            mantissa = mantissa * 10 + static_cast<unsigned>(*next - '0');
    }
    if (numDigits == 0 || numDigits > kMostDigits || mantissa > kMostExact ||
        decimals >= static_cast<std::ptrdiff_t>(std::size(kPowersOfTen)) ||
        (next != end && (*next == 'e' || *next == 'E')))
        return nullptr;
    value = static_cast<float>(mantissa) / kPowersOfTen[decimals];
    return next;
}

/// The characters of the number from `begin` to `end`, as ParseFloat takes them.
inline std::size_t ParseFloatIn(const char* const begin, const char* const end, float& value) {
    if (begin == end) return 0;
    const char* const digits = begin + (*begin == '-' || *begin == '+');
    if (digits == end || !(IsDigit(*digits) || *digits == '.')) return 0;

    float parsed = 0;
    if (const char* const stop = ParsePlainDecimal(digits, end, parsed)) {
        value = *begin == '-' ? -parsed : parsed;
        return static_cast<std::size_t>(stop - begin);
    }
    const auto [stop, error] = fast_float::from_chars(*begin == '+' ? digits : begin, end, parsed);
    // The parser rounds a number out of the float's range to an infinity or a zero without a word. Too
    // large is refused; too small reads as a zero without a sign, where a zero as written keeps it.
    if (error != std::errc{} || std::isinf(parsed)) return 0;
    if (parsed == 0 && IsUnderflow({digits, static_cast<std::size_t>(stop - digits)})) parsed = 0.0F;
    value = parsed;
    return static_cast<std::size_t>(stop - begin);
}

}  // namespace

std::size_t ParseFloat(std::string_view text, float& value) {
    return ParseFloatIn(text.data(), text.data() + text.size(), value);
}

TextReader::TextReader(std::istream& stream) : stream_(&stream), threads_(TextThreadSettings()) {
    start_ = stream.tellg();
    if (start_ >= 0 && stream.seekg(0, std::ios::end)) {
        size_ = unread_ =
            static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{stream.tellg()} - start_, 0));
        stream.seekg(start_);
        return;
    }
    // Counts are checked against the size of the text, so a stream that cannot tell it is read whole.
    buffer_.assign(std::istreambuf_iterator<char>(stream), {});
    start_ = -1;
    size_ = buffer_.size();
    next_ = lineEnd_ = buffer_.data();
    limit_ = end_ = next_ + buffer_.size();
}

TextReader::TextReader(const char* begin, const char* end)
    : next_(begin), limit_(end), end_(end), lineEnd_(begin), start_(-1) {}

TextReader::~TextReader() = default;

bool TextReader::Refill() {
    if (unread_ == 0) return false;
    do {
        const auto kept = static_cast<std::size_t>(end_ - next_);
        if (kept != 0) std::memmove(buffer_.data(), next_, kept);
        // Reading at least as much as is kept makes a very long token or line cost linear time.
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(unread_, std::max(kept, kReadBlockSize)));
        if (buffer_.size() < kept + wanted) buffer_.resize(kept + wanted);
        stream_->read(buffer_.data() + kept, static_cast<std::streamsize>(wanted));
        const auto got = static_cast<std::size_t>(stream_->gcount());
        unread_ = got == wanted ? unread_ - got : 0;
        if (got != wanted) Fail(CutShort(*stream_));

        next_ = lineEnd_ = buffer_.data();
        limit_ = end_ = next_ + kept + got;
        if (unread_ == 0) break;
        while (limit_ > next_ && !IsSpace(limit_[-1])) --limit_;
    } while (limit_ == next_);
    return true;
}

void TextReader::Buffer(std::size_t bytes) {
    const auto kept = static_cast<std::size_t>(end_ - next_);
    if (unread_ == 0 || kept >= bytes || failed_) return;
    if (kept != 0) std::memmove(buffer_.data(), next_, kept);
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(unread_, bytes - kept));
    if (buffer_.size() < kept + wanted) buffer_.resize(kept + wanted);
    stream_->read(buffer_.data() + kept, static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(stream_->gcount());
    unread_ = got == wanted ? unread_ - got : 0;
    if (got != wanted) Fail(CutShort(*stream_));

    next_ = lineEnd_ = buffer_.data();
    limit_ = end_ = next_ + kept + got;
    if (unread_ == 0) return;
    while (limit_ > next_ && !IsSpace(limit_[-1])) --limit_;
    if (limit_ == next_) Refill();
}

bool TextReader::ReadShared(std::size_t count, std::size_t tokensEach, const ElementRun& readRun,
                            std::size_t& done) {
    if (!pool_) pool_ = std::make_unique<WorkerPool>(threads_.threads);
    const std::size_t most = pool_->Threads() * kPiecesPerThread;
    std::vector<const char*> bounds(most + 1), starts(most + 1);
    std::vector<std::uint64_t> tokensBefore(most + 1);
    std::vector<std::size_t> firsts(most + 1);
    std::vector<char> read(most);

    for (done = 0; done < count && !failed_;) {
        Buffer(threads_.blockBytes);
        const char* const begin = next_;
        const char* end = limit_;
        if (static_cast<std::size_t>(end - begin) > threads_.blockBytes) {
            end = begin + threads_.blockBytes;
            while (end != limit_ && !IsSpace(*end)) ++end;
        }
        const std::size_t pieces = std::min(
            most, static_cast<std::size_t>(end - begin) / std::max<std::size_t>(threads_.leastPieceBytes, 1));
        if (pieces < 2) break;

        // Cut the text at whitespace, and count the tokens of each piece.
        bounds[0] = begin;
        bounds[pieces] = end;
        for (std::size_t i = 1; i < pieces; ++i)
            bounds[i] = FindSpace(std::max(bounds[i - 1], begin + (end - begin) * i / pieces), end);
        pool_->Run(pieces,
                   [&](std::size_t i) { tokensBefore[i + 1] = CountTokens(bounds[i], bounds[i + 1]); });
        tokensBefore[0] = 0;
        for (std::size_t i = 1; i <= pieces; ++i) tokensBefore[i] += tokensBefore[i - 1];
        const std::size_t elements = std::min<std::uint64_t>(tokensBefore[pieces] / tokensEach, count - done);
        if (elements == 0) break;

        // Move each cut to the start of an element, and give each piece the elements that start in it.
        for (std::size_t i = 0; i <= pieces; ++i) {
            const std::size_t first =
                i == pieces
                    ? elements
                    : std::min<std::uint64_t>((tokensBefore[i] + tokensEach - 1) / tokensEach, elements);
            std::size_t from = i;
            while (tokensBefore[from] > first * tokensEach) --from;
            firsts[i] = first;
            starts[i] = AfterTokens(bounds[from], end, first * tokensEach - tokensBefore[from]);
        }
        const std::function<void(std::size_t)> readPiece = [&](std::size_t i) {
            TextReader piece(starts[i], starts[i + 1]);
            try {
                read[i] = readRun(piece, done + firsts[i], firsts[i + 1] - firsts[i]) && !piece.SkipSpace() &&
                          !piece.Failed();
            } catch (...) {
                read[i] = false;
            }
        };
        pool_->Start(pieces, readPiece);
        // The next block comes in while the threads read this one.
        if (done + elements < count) ReadAhead();
        pool_->Finish();

        // The pieces hold what the caller's thread would read only if each ended where the next began.
        // Otherwise the text is not one number to a token, or holds a fault: read it again here, so that
        // the values and any error are the same.
        if (std::all_of(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(pieces),
                        [](char pieceRead) { return pieceRead != 0; })) {
            const char* stop = starts[pieces];
            while (stop != begin && IsSpace(stop[-1])) --stop;  // where the last number ends
            Advance(stop);
        } else if (!readRun(*this, done, elements)) {
            return false;
        }
        done += elements;
        TakeAhead();
    }
    return !failed_;
}

void TextReader::ReadAhead() {
    if (unread_ == 0) return;
    aheadWanted_ = static_cast<std::size_t>(std::min<std::uint64_t>(unread_, threads_.blockBytes));
    if (ahead_.size() < kAheadRoom + aheadWanted_) ahead_.resize(kAheadRoom + aheadWanted_);
    stream_->read(ahead_.data() + kAheadRoom, static_cast<std::streamsize>(aheadWanted_));
    aheadGot_ = static_cast<std::size_t>(stream_->gcount());
    if (aheadGot_ != aheadWanted_) aheadProblem_ = CutShort(*stream_);
}

void TextReader::TakeAhead() {
    if (aheadWanted_ == 0) return;
    const auto kept = static_cast<std::size_t>(end_ - next_);
    const std::size_t got = aheadGot_;
    if (kept <= kAheadRoom) {
        // What is left of this block goes in front of the next, and the two buffers change places.
        char* const start = ahead_.data() + (kAheadRoom - kept);
        if (kept != 0) std::memcpy(start, next_, kept);
        buffer_.swap(ahead_);
        next_ = start;
    } else {
        if (kept != 0) std::memmove(buffer_.data(), next_, kept);
        if (buffer_.size() < kept + got) buffer_.resize(kept + got);
        std::memcpy(buffer_.data() + kept, ahead_.data() + kAheadRoom, got);
        next_ = buffer_.data();
    }
    const bool cutShort = got != aheadWanted_;
    aheadWanted_ = aheadGot_ = 0;
    unread_ = cutShort ? 0 : unread_ - got;
    // A file that ends early fails here, where reading on one thread would have found it.
    if (cutShort) Fail(std::move(aheadProblem_));

    lineEnd_ = next_;
    limit_ = end_ = next_ + kept + got;
    if (unread_ == 0) return;
    while (limit_ > next_ && !IsSpace(limit_[-1])) --limit_;
    if (limit_ == next_) Refill();
}

bool TextReader::SkipSpaceAfterRefill() {
    if (!failed_ && Refill()) {
        do {
            while (next_ < limit_ && IsSpace(*next_)) ++next_;
            if (next_ < limit_) return !failed_;
        } while (Refill());
    }
    ended_ = true;
    return false;
}

bool TextReader::Fail(std::string problem) {
    if (!failed_) problem_ = std::move(problem);
    failed_ = true;
    return false;
}

bool TextReader::FailExpecting(const char* wanted) {
    const std::string found(PeekToken().substr(0, kQuotedTokenLength));
    return Fail(std::string("expected ") + wanted + ", found " +
                (found.empty() ? "the end of the file" : '"' + found + '"'));
}

std::uint64_t TextReader::CountLines() {
    const std::uint64_t offset = start_ < 0 ? static_cast<std::uint64_t>(next_ - buffer_.data())
                                            : size_ - unread_ - static_cast<std::uint64_t>(end_ - next_);
    if (offset < countedTo_) {
        countedTo_ = 0;
        countedLines_ = 1;
    }
    if (start_ < 0) {
        countedLines_ +=
            static_cast<std::uint64_t>(std::count<const char*>(buffer_.data() + countedTo_, next_, '\n'));
        countedTo_ = offset;
        return countedLines_;
    }
    stream_->clear();
    const std::streampos resume = stream_->tellg();
    stream_->seekg(static_cast<std::streamoff>(start_ + static_cast<std::int64_t>(countedTo_)));
    std::vector<char> block(kReadBlockSize);
    for (std::uint64_t left = offset - countedTo_; left != 0 && *stream_;) {
        stream_->read(block.data(),
                      static_cast<std::streamsize>(std::min<std::uint64_t>(left, block.size())));
        const auto got = static_cast<std::uint64_t>(stream_->gcount());
        if (got == 0) break;
        countedLines_ += static_cast<std::uint64_t>(std::count(block.data(), block.data() + got, '\n'));
        countedTo_ += got;
        left -= got;
    }
    stream_->clear();
    stream_->seekg(resume);
    return countedLines_;
}

void TextReader::SetChunk(std::string_view keyword, std::string_view name) {
    chunk_ = "Chunk ";
    chunk_.append(keyword);
    if (!name.empty()) chunk_.append(" ").append(name);
    chunk_.append(", line");
}

void TextReader::Warn(const std::string& what) {
    LogWarning("%s %s: %s", chunk_.empty() ? "Line" : chunk_.c_str(), std::to_string(CountLines()).c_str(),
               what.c_str());
}

std::string_view TextReader::PeekToken() {
    if (!SkipSpace()) return {};
    return {next_, static_cast<std::size_t>(std::find_if(next_, limit_, IsSpace) - next_)};
}

std::string_view TextReader::Token() {
    const std::string_view token = PeekToken();
    if (token.empty()) {
        FailExpecting("more text");
    } else {
        Advance(next_ + token.size());
    }
    return token;
}

bool TextReader::Expect(Keyword keyword) {
    if (failed_) return false;
    const std::string_view token = Token();
    if (EqualsIgnoringCase(token, keyword.text)) return true;
    LogError("Expected %s got %s [%s:%d]", std::string(keyword.text).c_str(), LowerCased(token).c_str(),
             keyword.file, keyword.line);
    return false;
}

bool TextReader::Accept(std::string_view keyword) {
    return EqualsIgnoringCase(PeekToken(), keyword) && !Token().empty();
}

std::string_view TextReader::PeekLine() {
    if (failed_) return {};
    do {
        lineEnd_ = Find(std::max(next_, lineEnd_), limit_, '\n');
    } while (lineEnd_ == limit_ && Refill());
    return {next_, static_cast<std::size_t>(lineEnd_ - next_)};
}

std::string_view TextReader::Line() {
    const std::string_view line = PeekLine();
    Advance(next_ + line.size());
    if (Good()) ++next_;
    return line;
}

bool TextReader::ReadUntil(char last, std::string& text) {
    text.clear();
    if (failed_) return false;
    do {
        const char* const found = Find(next_, limit_, last);
        text.append(next_, found);
        next_ = found;
        if (found != limit_) {
            ++next_;
            return true;
        }
    } while (Refill());
    ended_ = true;
    return Fail(std::string("expected a closing ") + last + ", found the end of the file");
}

std::string_view TextReader::TokenOrString() {
    if (!NextIs('"')) return Token();
    const std::string_view line = PeekLine();
    std::size_t close = 1;
    while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
    if (close >= line.size() || !std::all_of(line.begin() + close + 1, line.end(), IsSpace)) return Token();
    Skip(close + 1);
    return line.substr(0, close + 1);
}

bool TextReader::SkipBlock(bool byFirstCharacter) {
    for (std::uint64_t depth = 1; depth != 0;) {
        std::string_view token = TokenOrString();
        if (token.empty()) return false;
        if (byFirstCharacter) token = token.substr(0, 1);
        if (token == "{") ++depth;
        if (token == "}") --depth;
    }
    return true;
}

bool TextReader::Read(float& value) {
    if (!SkipSpace()) return FailExpecting("a number");
    const std::size_t length = ParseFloatIn(next_, limit_, value);
    if (length == 0) return FailExpecting("a number");
    Advance(next_ + length);
    return true;
}

inline bool TextReader::ReadInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest,
                                    const char* wanted) {
    if (!SkipSpace()) return FailExpecting(wanted);
    const bool negative = *next_ == '-';
    const char* const digits = next_ + (negative || *next_ == '+');
    std::uint64_t magnitude = 0;
    const char* const stop = ReadDigits(digits, limit_, magnitude);
    if (!stop || stop == digits || magnitude > std::numeric_limits<std::uint32_t>::max())
        return FailExpecting(wanted);
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < lowest || value > highest) return FailExpecting(wanted);
    Advance(stop);
    return true;
}

bool TextReader::Read(std::int32_t& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    std::int64_t wide = 0;
    if (!ReadInteger(wide, Limits::min(), Limits::max(), "a whole number")) return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool TextReader::Read(std::uint32_t& value) {
    constexpr std::int64_t kHighest = std::numeric_limits<std::uint32_t>::max();
    std::int64_t wide = 0;
    if (!ReadInteger(wide, -kHighest, kHighest, "a whole number")) return false;
    value = static_cast<std::uint32_t>(wide);
    return true;
}

bool TextReader::Read(std::uint16_t& value) {
    constexpr std::int64_t kHighest = std::numeric_limits<std::uint16_t>::max();
    std::int64_t wide = 0;
    if (!ReadInteger(wide, -kHighest, kHighest, "a whole number up to 65535")) return false;
    value = static_cast<std::uint16_t>(wide);
    return true;
}

bool TextReader::Read(bool& value) {
    std::int64_t wide = 0;
    if (!ReadInteger(wide, 0, 1, "0 or 1")) return false;
    value = wide != 0;
    return true;
}

bool TextReader::Read(std::string& token) {
    token = Token();
    return !token.empty();
}

bool TextReader::Read(XMat44& matrix) {
    for (auto& row : matrix.m) {
        if (!Read(row[0], row[1], row[2], row[3])) return false;
    }
    return true;
}

template <class Number>
std::size_t TextReader::ReadPlainNumbers(Number* values, std::size_t count) {
    return failed_ ? 0 : scan::ReadRun(next_, limit_, values, count);
}

template std::size_t TextReader::ReadPlainNumbers(float*, std::size_t);
template std::size_t TextReader::ReadPlainNumbers(std::int32_t*, std::size_t);
template std::size_t TextReader::ReadPlainNumbers(std::uint32_t*, std::size_t);

bool TextReader::CanHold(std::uint64_t count, std::uint64_t tokensEach) {
    if (failed_) return false;
    // A token and the whitespace before it take two characters at least.
    const std::uint64_t mostTokens = (unread_ + static_cast<std::uint64_t>(end_ - next_) + 1) / 2;
    if (count <= mostTokens / std::max<std::uint64_t>(tokensEach, 1)) return true;
    return Fail("the rest of the file cannot hold a count of " + std::to_string(count));
}

std::string Quote(std::string_view word) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr unsigned char kFirstPrintable = 0x20, kDelete = 0x7f;
    std::string quoted = "\"";
    for (const char c : word.substr(0, kQuotedTokenLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kFirstPrintable && byte < kDelete) {
            quoted += c;
        } else {
            quoted.append("\\x").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 15]);
        }
    }
    return quoted.append(word.size() > kQuotedTokenLength ? "...\"" : "\"");
}

bool ExpectKeyword(std::string_view keyword, TextReader& in, std::string& token) {
    token = LowerCased(in.Token());
    return EqualsIgnoringCase(token, keyword);
}

}  // namespace YRT
