#include <YRT/IO/TextReader.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/WorkerPool.h>
#include <YRT/Platform/Platform.h>
#include <fast_float.h>

#if YRT_SCAN_WIDE
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <type_traits>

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
        if (got != wanted) Fail("the file could not be read to its end");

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
    if (got != wanted) Fail("the file could not be read to its end");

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
    if (cutShort) Fail("the file could not be read to its end");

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
    if (start_ < 0)
        return 1 + static_cast<std::uint64_t>(std::count<const char*>(buffer_.data(), next_, '\n'));

    stream_->clear();
    const std::streampos resume = stream_->tellg();
    stream_->seekg(start_);
    std::vector<char> block(kReadBlockSize);
    std::uint64_t lines = 1;
    for (std::uint64_t left = size_ - unread_ - static_cast<std::uint64_t>(end_ - next_);
         left != 0 && *stream_;) {
        stream_->read(block.data(),
                      static_cast<std::streamsize>(std::min<std::uint64_t>(left, block.size())));
        lines += static_cast<std::uint64_t>(std::count(block.data(), block.data() + stream_->gcount(), '\n'));
        left -= static_cast<std::uint64_t>(stream_->gcount());
    }
    stream_->seekg(resume);
    return lines;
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

namespace {

#if defined(__SSE2__)
/// The number of the token at `start`, of `length` characters that whitespace ends: where it ends, or
/// null. A decimal that the short forms do not take, such as 1e-05, is read here as Read would read it,
/// so that a run goes on past it.
[[gnu::always_inline]] inline const char* PlainNumberAt(const char* start, int length, const char* limit,
                                                        float& value) {
    if (scan::DecimalOfLength(start, length, value) || scan::LongDecimalOfLength(start, length, value))
        return start + length;
    const std::size_t taken = ParseFloatIn(start, limit, value);
    return taken != 0 && IsSpace(start[taken]) ? start + taken : nullptr;
}

/// A whole number is read from its start: that is quicker than from its length.
template <class Integer>
[[gnu::always_inline]] inline const char* PlainNumberAt(const char* start, int, const char*, Integer& value) {
    return scan::IntegerAt(start, value);
}

// A run takes the starts and ends of the tokens from a mask of the whitespace, 64 characters at a time,
// so that finding the next number does not wait for the one before to be read. A token that starts in a
// block may run into the next, whose mask is made first; the reading of a number looks at most 17
// characters past its start, which stay within the two. The run reads from `from` on, and leaves it
// where reading goes on: after its last number, or at the token that it could not read.
constexpr std::ptrdiff_t kRunBlock = 64;

/// The tokens that start in a block, and the whitespace of that block and the next.
struct RunBlock {
    const char* text;
    std::uint64_t spaces, spacesAfter;

    /// The length of the token that starts at `at`, which runs on past both blocks if it is 64 or more.
    [[gnu::always_inline]] int LengthAt(int at) const {
        return std::countr_zero((spaces >> at) | ((spacesAfter << 1) << (63 - at)));
    }
};

/// Reads the numbers of the tokens that `starts` marks in `block`, one at a time. False if it met one
/// that it could not read.
template <class Number>
[[gnu::always_inline]] inline bool ReadRunTokens(const RunBlock& block, std::uint64_t starts,
                                                 const char* limit, Number* values, std::size_t count,
                                                 std::size_t& done, const char*& from) {
    for (; starts != 0 && done < count; starts &= starts - 1) {
        const int at = std::countr_zero(starts);
        const char* const start = block.text + at;
        const char* const stop = PlainNumberAt(start, block.LengthAt(at), limit, values[done]);
        if (!stop) {
            from = start;
            return false;
        }
        from = stop;
        ++done;
    }
    return true;
}

template <class Number>
std::size_t PlainRun(const char*& from, const char* limit, Number* values, std::size_t count) {
    std::size_t done = 0;
    std::uint64_t spaceBefore = 1;
    RunBlock block{from, scan::SpaceMask(from), 0};
    for (; done < count && limit - block.text >= 2 * kRunBlock; block.text += kRunBlock) {
        block.spacesAfter = scan::SpaceMask(block.text + kRunBlock);
        const std::uint64_t starts = ~block.spaces & ((block.spaces << 1) | spaceBefore);
        if (!ReadRunTokens(block, starts, limit, values, count, done, from)) break;
        spaceBefore = block.spaces >> 63;
        block.spaces = block.spacesAfter;
    }
    return done;
}

#if YRT_SCAN_WIDE
// Four numbers at a time: each token's characters move up, in a lane of eight bytes, until its last one
// is the highest byte, zeros moving in; digits are weighed pair by pair, then four by four. A group of
// four is read only if each of them is plain, and otherwise nothing of it is written.

/// The lanes of the four tokens: their characters from `skip[i]` on, less '0', moved up as above; not valid
/// if one of them is longer than eight characters after those skipped, or empty.
struct FourLanes {
    __m256i values;
    bool valid;
};

YRT_SCAN_WIDE_TARGET [[gnu::always_inline]] inline FourLanes LanesOf(const RunBlock& block,
                                                                     const int (&at)[4],
                                                                     const int (&count)[4],
                                                                     const int (&skip)[4]) {
    constexpr int kLane = 8;
    bool valid = true;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) valid &= count[i] >= 1 && count[i] <= kLane;
    if (!valid) return {_mm256_setzero_si256(), false};
    const auto charactersOf = [&](int i) {
        return static_cast<long long>(scan::Load8(block.text + at[i] + skip[i]));
    };
    const auto shiftOf = [&](int i) { return static_cast<long long>(kLane - count[i]) * 8; };
    const __m256i text =
        _mm256_set_epi64x(charactersOf(3), charactersOf(2), charactersOf(1), charactersOf(0));
    const __m256i shifts = _mm256_set_epi64x(shiftOf(3), shiftOf(2), shiftOf(1), shiftOf(0));
    return {_mm256_sllv_epi64(_mm256_xor_si256(text, _mm256_set1_epi8('0')), shifts), true};
}

/// All ones in each byte of `values` that is a digit, characters less '0'.
YRT_SCAN_WIDE_TARGET [[gnu::always_inline]] inline __m256i DigitBytes(__m256i values) {
    const __m256i nine = _mm256_set1_epi8(9);
    return _mm256_cmpeq_epi8(_mm256_max_epu8(values, nine), nine);
}

/// The values of the eight digits of each lane of `first` and of `second`, as 32 bits in the order
/// first0, first1, second0, second1, first2, first3, second2, second3.
YRT_SCAN_WIDE_TARGET [[gnu::always_inline]] inline __m256i EightDigitsOf(__m256i first, __m256i second) {
    const __m256i tensAndOnes = _mm256_set1_epi16(0x010A), hundredsAndOnes = _mm256_set1_epi32(0x00010064);
    const __m256i firstFours = _mm256_madd_epi16(_mm256_maddubs_epi16(first, tensAndOnes), hundredsAndOnes);
    const __m256i secondFours = _mm256_madd_epi16(_mm256_maddubs_epi16(second, tensAndOnes), hundredsAndOnes);
    return _mm256_madd_epi16(_mm256_packus_epi32(firstFours, secondFours), _mm256_set1_epi32(0x00012710));
}

/// Four whole numbers of one to eight digits.
template <class Integer>
YRT_SCAN_WIDE_TARGET [[gnu::always_inline]] inline bool FourNumbers(const RunBlock& block, const int (&at)[4],
                                                                    const int (&length)[4], Integer* values) {
    static constexpr int kNone[4] = {};
    const FourLanes lanes = LanesOf(block, at, length, kNone);
    if (!lanes.valid || _mm256_movemask_epi8(DigitBytes(lanes.values)) != -1) return false;
    const __m256i numbers = EightDigitsOf(lanes.values, lanes.values);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values),
                     _mm256_castsi256_si128(_mm256_permute4x64_epi64(numbers, 0x08)));
    return true;
}

/// Four decimals as the short and the long form read them: up to eight characters after a minus, digits
/// with a point among them or none; or a point after a 0 and seven or eight digits, such as 0.0142857,
/// whose lane holds those digits alone. The digits must make a whole number up to 2^24.
///
/// With the point taken as a 0, a lane's digits make W = I * 10^(d + 1) + F, where I is the whole part,
/// F the part after the point and d its number of digits; the whole number of all the digits is
/// I * 10^d + F = (W - F) / 10 + F. Without a point, F is W, and the power of ten is 1, or 10^d for the
/// digits after "0.".
YRT_SCAN_WIDE_TARGET [[gnu::always_inline]] inline bool FourNumbers(const RunBlock& block, const int (&at)[4],
                                                                    const int (&length)[4], float* values) {
    constexpr int kLongest = 10;
    int negative[4], skip[4], count[4], afterZeroPoint[4], mostPoints[4];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        const char* const start = block.text + at[i];
        negative[i] = *start == '-';
        const int characters = length[i] - negative[i];
        const bool zeroPoint =
            characters > 8 && characters <= kLongest && std::memcmp(start + negative[i], "0.", 2) == 0;
        skip[i] = negative[i] + 2 * zeroPoint;
        count[i] = characters - 2 * zeroPoint;
        afterZeroPoint[i] = zeroPoint ? count[i] : 0;
        mostPoints[i] = !zeroPoint;
    }
    const FourLanes lanes = LanesOf(block, at, count, skip);
    if (!lanes.valid) return false;
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi64x(1);
    const __m256i points = _mm256_cmpeq_epi8(lanes.values, _mm256_set1_epi8('.' ^ '0'));
    const __m256i lowestPoint = _mm256_and_si256(points, _mm256_set1_epi8(1));
    const __m256i pointCount = _mm256_sad_epu8(lowestPoint, zero);
    const __m256i counts = _mm256_set_epi64x(count[3], count[2], count[1], count[0]);
    const __m256i allowedPoints =
        _mm256_set_epi64x(mostPoints[3], mostPoints[2], mostPoints[1], mostPoints[0]);
    // Every character is a digit or a point, with no more points than allowed and a digit at least.
    const __m256i plain = _mm256_and_si256(_mm256_or_si256(DigitBytes(lanes.values), points),
                                           _mm256_andnot_si256(_mm256_cmpgt_epi64(pointCount, allowedPoints),
                                                               _mm256_cmpgt_epi64(counts, pointCount)));
    if (_mm256_movemask_epi8(plain) != -1) return false;

    // The bytes up to the point, or none.
    const __m256i throughPoint = _mm256_andnot_si256(
        _mm256_cmpeq_epi64(lowestPoint, zero), _mm256_sub_epi64(_mm256_slli_epi64(lowestPoint, 8), one));
    const __m256i numbers = EightDigitsOf(_mm256_andnot_si256(points, lanes.values),
                                          _mm256_andnot_si256(throughPoint, lanes.values));
    const __m256i ordered = _mm256_permute4x64_epi64(numbers, 0xD8);
    const __m128i withPoint = _mm256_castsi256_si128(ordered), after = _mm256_extracti128_si256(ordered, 1);
    const __m128i inverseOfFive = _mm_set1_epi32(static_cast<int>(0xCCCCCCCDU));
    const __m128i mantissa = _mm_add_epi32(
        _mm_mullo_epi32(_mm_srli_epi32(_mm_sub_epi32(withPoint, after), 1), inverseOfFive), after);
    if (_mm_movemask_epi8(_mm_cmpgt_epi32(mantissa, _mm_set1_epi32(1 << 24))) != 0) return false;

    // The digits after the point, eight for a lane without one, which count as none; and those after "0.".
    const __m256i afterPoint = _mm256_and_si256(
        _mm256_sad_epu8(_mm256_andnot_si256(throughPoint, _mm256_set1_epi8(1)), zero), _mm256_set1_epi64x(7));
    const __m256i decimals = _mm256_add_epi64(
        afterPoint,
        _mm256_set_epi64x(afterZeroPoint[3], afterZeroPoint[2], afterZeroPoint[1], afterZeroPoint[0]));
    const __m256i picks = _mm256_permutevar8x32_epi32(decimals, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0));
    const __m256 powersOfTen = _mm256_setr_ps(1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F);
    const __m128 powers =
        _mm_blendv_ps(_mm256_castps256_ps128(_mm256_permutevar8x32_ps(powersOfTen, picks)), _mm_set1_ps(1e8F),
                      _mm_castsi128_ps(_mm_cmpeq_epi32(_mm256_castsi256_si128(picks), _mm_set1_epi32(8))));
    const __m128 magnitudes = _mm_div_ps(_mm_cvtepi32_ps(mantissa), powers);
    const auto signOf = [&](int i) {
        return static_cast<int>(static_cast<std::uint32_t>(negative[i]) << 31);
    };
    const __m128i signs = _mm_set_epi32(signOf(3), signOf(2), signOf(1), signOf(0));
    _mm_storeu_ps(values, _mm_or_ps(magnitudes, _mm_castsi128_ps(signs)));
    return true;
}

/// A run on the wide instructions: as PlainRun, four numbers at a time while they are plain.
template <class Number>
YRT_SCAN_WIDE_TARGET std::size_t WideRun(const char*& from, const char* limit, Number* values,
                                         std::size_t count) {
    std::size_t done = 0;
    std::uint64_t spaceBefore = 1;
    RunBlock block{from, scan::SpaceMask(from), 0};
    for (; done < count && limit - block.text >= 2 * kRunBlock; block.text += kRunBlock) {
        block.spacesAfter = scan::SpaceMask(block.text + kRunBlock);
        std::uint64_t starts = ~block.spaces & ((block.spaces << 1) | spaceBefore);
        while (std::popcount(starts) >= 4 && count - done >= 4) {
            int at[4], length[4];
            std::uint64_t rest = starts;
            for (int i = 0; i < 4; ++i, rest &= rest - 1) {
                at[i] = std::countr_zero(rest);
                length[i] = block.LengthAt(at[i]);
            }
            if (FourNumbers(block, at, length, values + done)) {
                from = block.text + at[3] + length[3];
                done += 4;
            } else if (!ReadRunTokens(block, starts & ~rest, limit, values, count, done, from)) {
                return done;
            }
            starts = rest;
        }
        if (!ReadRunTokens(block, starts, limit, values, count, done, from)) break;
        spaceBefore = block.spaces >> 63;
        block.spaces = block.spacesAfter;
    }
    return done;
}

bool HasWideInstructions() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

bool wideRuns = HasWideInstructions();
#endif
#endif

}  // namespace

namespace scan {

bool WideRuns() {
#if YRT_SCAN_WIDE
    return wideRuns;
#else
    return false;
#endif
}

void SetWideRuns([[maybe_unused]] bool wanted) {
#if YRT_SCAN_WIDE
    wideRuns = wanted && HasWideInstructions();
#endif
}

}  // namespace scan

template <class Number>
std::size_t TextReader::ReadPlainNumbers([[maybe_unused]] Number* values,
                                         [[maybe_unused]] std::size_t count) {
#if defined(__SSE2__)
    if (failed_ || limit_ - next_ < 2 * kRunBlock) return 0;
#if YRT_SCAN_WIDE
    if (wideRuns) return WideRun(next_, limit_, values, count);
#endif
    return PlainRun(next_, limit_, values, count);
#else
    return 0;
#endif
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

bool ExpectKeyword(std::string_view keyword, TextReader& in, std::string& token) {
    token = LowerCased(in.Token());
    return EqualsIgnoringCase(token, keyword);
}

}  // namespace YRT
