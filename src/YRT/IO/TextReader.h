#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/IO/TextScan.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace YRT {

class WorkerPool;

/// A keyword that a reader expects, with the place in the sources that expects it.
struct Keyword {
    constexpr Keyword(const char* word, const char* sourceFile = __builtin_FILE(),
                      int sourceLine = __builtin_LINE())
        : text(word), file(sourceFile), line(sourceLine) {}

    std::string_view text;
    const char* file;
    int line;
};

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Parses the number that `text` begins with and gives the characters it took, 0 when there is none.
/// Takes a leading "+", and a number too small for a float as 0. Refuses "inf", "nan" and overflow.
std::size_t ParseFloat(std::string_view text, float& value);

/// How many numbers or words one value takes in text.
template <class T>
inline constexpr std::size_t kTokensOf = std::is_class_v<T> ? sizeof(T) / sizeof(float) : 1;
template <>
inline constexpr std::size_t kTokensOf<XVec3> = 3;
template <>
inline constexpr std::size_t kTokensOf<std::string> = 1;

/// What a reader keeps in front of the block that it reads ahead, for the end of the block before.
inline constexpr std::size_t kAheadRoom = 4096;

/// How a reader shares a large array of numbers among threads.
struct TextThreads {
    /// Threads in all, the caller's included. With 1, every array is read on the caller's thread.
    unsigned threads = 1;
    /// An array of fewer tokens is read on the caller's thread.
    std::uint64_t leastTokens = std::uint64_t{1} << 19;
    /// The text that the threads share at a time. Two blocks are held in memory beside the arrays: the one
    /// that the threads read and the next, which the caller's thread reads from the file meanwhile. With the
    /// room before the second, they take 512 KB.
    std::size_t blockBytes = (std::size_t{256} << 10) - kAheadRoom;
    /// A thread takes at least this much of a block, or it costs more to wake than it gains.
    std::size_t leastPieceBytes = std::size_t{16} << 10;
};

/// The settings of every reader that starts from now on. There is one thread for each processor that the
/// process may run on, unless the environment variable YRT_THREADS gives fewer: 1 turns threads off.
TextThreads& TextThreadSettings();
/// The number of threads that a value of YRT_THREADS asks for, or null for none, comes to. More than the
/// processors that the process may run on only wait for each other, so their count is the most.
unsigned ThreadsFromSetting(const char* setting);

/// Reads the ASCII form through a buffer of bounded size, whatever the process locale.
///
/// The first value that cannot be read fails the reader for good: every later read answers false.
/// A string_view that it hands out is good until the next read.
class TextReader {
public:
    explicit TextReader(std::istream& stream);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    /// Nothing has failed, and no read has run into the end of the text.
    bool Good() const { return !failed_ && !ended_; }
    bool Failed() const { return failed_; }
    /// Fails the reader with a reason, which the model's error will quote. Answers false.
    bool Fail(std::string problem);
    const std::string& GetProblem() const { return problem_; }
    /// The line that reading has reached. Reads the text again from the line it counted last, or from the
    /// start when reading has gone back since: for messages only.
    std::uint64_t CountLines();
    /// Names the chunk that is being read, for the warnings of the readers below it.
    void SetChunk(std::string_view keyword, std::string_view name);
    /// Logs that reading passes over damage and goes on, with the chunk and the line that it has reached:
    /// 'Chunk MESH box, line 12: ...'.
    void Warn(const std::string& what);

    /// The next run of characters without whitespace. At the end it is empty and the reader fails.
    std::string_view Token();
    /// The same without taking it or failing.
    std::string_view PeekToken();
    /// Takes a token, and logs the mismatch unless it is the keyword in any letter case.
    bool Expect(Keyword keyword);
    /// Takes the next token only if it is the keyword in any letter case.
    bool Accept(std::string_view keyword);

    /// What is left of the current line, without the line break, which stays to be read.
    std::string_view PeekLine();
    /// Takes `count` of the characters that PeekLine or PeekToken showed.
    void Skip(std::size_t count) { next_ += count; }
    /// Takes the rest of the current line and its line break.
    std::string_view Line();
    /// Takes whitespace. False at the end of the text.
    bool SkipSpace() {
        while (next_ < limit_ && IsSpace(*next_)) ++next_;
        return next_ < limit_ ? !failed_ : SkipSpaceAfterRefill();
    }
    /// Whether the next token begins with `c`. Takes only whitespace.
    bool NextIs(char c) { return SkipSpace() && *next_ == c; }
    /// Takes characters up to and including `last`, on any line. Fails when the text ends first.
    bool ReadUntil(char last, std::string& text);
    /// A token of text that is being passed over. A string in double quotes that ends its line is a single
    /// one, so that a brace or a keyword in it means nothing.
    std::string_view TokenOrString();
    /// Takes such tokens up to the "}" that closes an open block. `byFirstCharacter` counts "{a" as a brace
    /// too.
    bool SkipBlock(bool byFirstCharacter = false);

    bool Read(float& value);
    bool Read(std::int32_t& value);
    /// Also takes a negative number, as its two's complement: writers mark "none" with -1.
    bool Read(std::uint32_t& value);
    bool Read(std::uint16_t& value);
    bool Read(bool& value);
    bool Read(std::string& token);
    bool Read(XVec2& v) { return Read(v.x, v.y); }
    bool Read(XVec3& v) {
        v.w = 0;
        return Read(v.x, v.y, v.z);
    }
    bool Read(XVec4& v) { return Read(v.x, v.y, v.z, v.w); }
    bool Read(XQuat& q) { return Read(q.x, q.y, q.z, q.w); }
    bool Read(XRgba& c) { return Read(c.r, c.g, c.b, c.a); }
    bool Read(XInt2& v) { return Read(v.x, v.y); }
    bool Read(XInt3& v) { return Read(v.x, v.y, v.z); }
    bool Read(XInt4& v) { return Read(v.x, v.y, v.z, v.w); }
    bool Read(XMat44& matrix);
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool Read(Enum& value) {
        std::underlying_type_t<Enum> code{};
        if (!Read(code)) return false;
        value = static_cast<Enum>(code);
        return true;
    }
    template <class First, class Second, class... Rest>
    bool Read(First& first, Second& second, Rest&... rest) {
        return Read(first) && Read(second) && (Read(rest) && ...);
    }

    /// A keyword and the values that follow it.
    template <class... Values>
    bool ReadField(Keyword keyword, Values&... values) {
        return Expect(keyword) && Read(values...);
    }

    /// Fails unless the rest of the text is long enough for `count` things of `tokensEach` tokens.
    /// Call it, or one of the next three, before sizing anything by a count from the file.
    bool CanHold(std::uint64_t count, std::uint64_t tokensEach = 1);
    /// A count that has passed CanHold.
    bool ReadCount(std::uint32_t& count, std::uint64_t tokensEach = 1) {
        return Read(count) && CanHold(count, tokensEach);
    }
    /// Replaces the list by `count` values. A failure leaves it empty.
    template <class List>
    bool ReadList(List& list, std::uint64_t count) {
        using Element = std::remove_reference_t<decltype(list[0])>;
        if (!CanHold(count, kTokensOf<Element>)) return false;
        SizeForReading(list, static_cast<std::size_t>(count));
        Element* const elements = list.data();
        const auto readRun = [elements](TextReader& in, std::size_t first, std::size_t run) {
            return in.ReadElements(elements + first, run);
        };
        std::size_t done = 0;
        if constexpr (std::is_trivially_copyable_v<Element>) {
            if (count * kTokensOf<Element> >= threads_.leastTokens && threads_.threads > 1 &&
                !ReadShared(list.size(), kTokensOf<Element>, readRun, done)) {
                list.clear();
                return false;
            }
        }
        if (!readRun(*this, done, list.size() - done)) {
            list.clear();
            return false;
        }
        return true;
    }
    /// A count and that many values.
    template <class List>
    bool ReadList(List& list) {
        std::uint32_t count = 0;
        return Read(count) && ReadList(list, count);
    }

private:
    /// Reads the characters from `begin` to `end`, which end with whitespace or with the text.
    TextReader(const char* begin, const char* end);

    /// Reads `run` elements from `first` on, and tells whether all of them were read.
    using ElementRun = std::function<bool(TextReader& in, std::size_t first, std::size_t run)>;
    /// Reads elements of a list of `count` with the threads, block by block, as long as a block holds
    /// enough of them, and tells how many it read in `done`. They are exactly what the caller's thread
    /// would read. A block whose text is not regular is read on the caller's thread. False on a failure.
    bool ReadShared(std::size_t count, std::size_t tokensEach, const ElementRun& readRun, std::size_t& done);
    /// Makes the buffer hold at least `bytes` after next_, or the rest of the text.
    void Buffer(std::size_t bytes);
    /// Reads the next block of the text into a second buffer, while the threads read this one.
    void ReadAhead();
    /// Puts what ReadAhead read after what is left of the buffer, as Buffer would have read it.
    void TakeAhead();
    bool SkipSpaceAfterRefill();
    /// Reads numbers into `values` as long as they are plain and the text in the buffer runs on well
    /// past them, and tells how many it read: as many as Read would, with the same values.
    template <class Number>
    std::size_t ReadPlainNumbers(Number* values, std::size_t count);
    /// Reads `count` numbers, in runs where it can.
    template <class Number>
    bool ReadNumbers(Number* values, std::size_t count);
    /// Reads `run` elements, through runs of numbers where their kind allows.
    template <class Element>
    bool ReadElements(Element* elements, std::size_t run);
    bool Refill();
    bool ReadInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest, const char* wanted);
    bool FailExpecting(const char* wanted);
    void Advance(const char* to) {
        next_ = to;
        if (to == limit_) ended_ = true;
    }

    // The characters from next_ to limit_ end with whitespace or with the text, so a token that
    // starts among them is whole. Those from limit_ to end_ are the start of a later token.
    std::istream* stream_ = nullptr;
    std::vector<char> buffer_;
    const char* next_ = nullptr;
    const char* limit_ = nullptr;
    const char* end_ = nullptr;
    const char* lineEnd_ = nullptr;  // what PeekLine found last, so that it scans a long line only once
    std::int64_t start_ = 0;         // where in the stream the text begins
    std::uint64_t size_ = 0;         // of the whole text
    std::uint64_t unread_ = 0;       // not yet in the buffer, nor taken from the one ahead
    // The block that ReadAhead read, after kAheadRoom for what is left of the current one.
    std::vector<char> ahead_;
    std::size_t aheadWanted_ = 0;
    std::size_t aheadGot_ = 0;
    std::string aheadProblem_;  // why aheadGot_ fell short of aheadWanted_
    bool ended_ = false;
    bool failed_ = false;
    std::string problem_;
    std::string chunk_;               // its keyword and name, for warnings
    std::uint64_t countedTo_ = 0;     // the offset in the text that CountLines reached last
    std::uint64_t countedLines_ = 1;  // and the line that it found there
    TextThreads threads_;
    std::unique_ptr<WorkerPool> pool_;
};

/// The numbers that an element of a list is made of, in file order, when they are all of a kind that
/// TextReader reads in runs.
template <class Element>
struct PlainNumbers {
    static constexpr std::size_t kCount = 0;
};
template <class Scalar, std::size_t count>
struct PlainNumbersOf {
    using Number = Scalar;
    static constexpr std::size_t kCount = count;
};
template <>
struct PlainNumbers<float> : PlainNumbersOf<float, 1> {};
template <>
struct PlainNumbers<std::int32_t> : PlainNumbersOf<std::int32_t, 1> {};
template <>
struct PlainNumbers<std::uint32_t> : PlainNumbersOf<std::uint32_t, 1> {};
template <>
struct PlainNumbers<XVec2> : PlainNumbersOf<float, 2> {};
template <>
struct PlainNumbers<XVec3> : PlainNumbersOf<float, 3> {};
template <>
struct PlainNumbers<XVec4> : PlainNumbersOf<float, 4> {};
template <>
struct PlainNumbers<XQuat> : PlainNumbersOf<float, 4> {};
template <>
struct PlainNumbers<XRgba> : PlainNumbersOf<float, 4> {};
template <>
struct PlainNumbers<XInt2> : PlainNumbersOf<std::int32_t, 2> {};
template <>
struct PlainNumbers<XInt3> : PlainNumbersOf<std::int32_t, 3> {};
template <>
struct PlainNumbers<XInt4> : PlainNumbersOf<std::int32_t, 4> {};

template <class Number>
bool TextReader::ReadNumbers(Number* values, std::size_t count) {
    for (std::size_t done = 0; done < count;) {
        done += ReadPlainNumbers(values + done, count - done);
        if (done < count && !Read(values[done++])) return false;
    }
    return true;
}

template <class Element>
bool TextReader::ReadElements(Element* elements, std::size_t run) {
    using Plain = PlainNumbers<Element>;
    if constexpr (Plain::kCount == 1) {
        return ReadNumbers(elements, run);
    } else if constexpr (Plain::kCount > 1) {
        // A few hundred elements at a time through numbers on the stack.
        constexpr std::size_t kElementsAtATime = 256;
        typename Plain::Number numbers[kElementsAtATime * Plain::kCount];
        for (std::size_t done = 0; done < run;) {
            const std::size_t some = std::min(kElementsAtATime, run - done);
            if (!ReadNumbers(numbers, some * Plain::kCount)) return false;
            for (std::size_t i = 0; i < some; ++i) {
                const auto* const first = numbers + i * Plain::kCount;
                elements[done + i] = [first]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
                    return Element{first[kIndex]...};
                }
                (std::make_index_sequence<Plain::kCount>());
            }
            done += some;
        }
        return true;
    } else {
        for (Element* element = elements; element != elements + run; ++element) {
            if (!Read(*element)) return false;
        }
        return true;
    }
}

/// A word from a file as a message quotes it: in double quotes, cut at 40 characters, with a byte that is
/// no printable character as \x and two hexadecimal digits.
std::string Quote(std::string_view word);

/// Reads a token into `token`, in lower case, and tells whether it is the keyword in any letter case.
bool ExpectKeyword(std::string_view keyword, TextReader& in, std::string& token);

}  // namespace YRT
