#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

template <class T>
std::optional<T> Parsed(const char* text) {
    std::istringstream stream(text);
    T value{};
    return TextReader(stream).Read(value) ? std::optional(value) : std::nullopt;
}

TEST(TextReader, TakesWhatWritersGiveAndRefusesTheRest) {
    const std::pair<const char*, std::optional<float>> floats[] = {
        {"+1.5", 1.5f}, {"-.5", -0.5f},   {"1e+006", 1e6f},
        {"1e-60", 0.f}, {"-1e-999", 0.f}, {"3.40282e+38", 3.40282e38f},
        {"1e39", {}},   {"-1e999", {}},   {"inf", {}},
        {"-nan", {}},   {"+-1", {}},      {".", {}},
        {" ", {}},
    };
    for (const auto& [text, value] : floats) EXPECT_EQ(Parsed<float>(text), value) << text;
    EXPECT_EQ(Parsed<std::uint32_t>("-1"), 0xFFFFFFFF);
    EXPECT_EQ(Parsed<std::int32_t>("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(Parsed<std::uint32_t>("4294967296") || Parsed<std::int32_t>("2147483648"));
    const std::pair<const char*, std::optional<bool>> bools[] = {
        {"0", false}, {"1", true}, {"+1", true}, {"-1", {}}, {"2", {}}, {"true", {}},
    };
    for (const auto& [text, value] : bools) EXPECT_EQ(Parsed<bool>(text), value) << text;
}

TEST(TextReader, KeepsTheSignOfZeroOnlyWhenWritten) {
    EXPECT_TRUE(std::signbit(*Parsed<float>("-0.0e-999")));
    EXPECT_FALSE(std::signbit(*Parsed<float>("-1e-60")));
    EXPECT_EQ(Parsed<float>("1e-40"), 1e-40f);  // too small for a normal float, not for a float
}

TEST(TextReader, ReadsWholeNumbersDigitByDigit) {
    const std::pair<const char*, std::optional<std::uint32_t>> numbers[] = {
        {"000000000000000000000042", 42},
        {"4294967295", 0xFFFFFFFF},
        {"-4294967295", 1},
        {"+7", 7},
        {"12abc", 12},
        {"99999999999999999999", {}},
        {"18446744073709551616", {}},
        {"18446744073709551617", {}},
        {"9999999999", {}},
        {"00000000004294967296", {}},
        {"-4294967296", {}},
        {"-+7", {}},
        {"-", {}},
        {"x1", {}},
    };
    for (const auto& [text, value] : numbers) EXPECT_EQ(Parsed<std::uint32_t>(text), value) << text;
}

TEST(TextReader, ReadsShortRunsOfDigitsWithRoomAfterThem) {
    // With eight characters or more left, a run of up to seven digits is read whole at once.
    const std::pair<const char*, std::optional<std::uint32_t>> numbers[] = {
        {"7", 7},
        {"1234567", 1234567},
        {"12345678", 12345678},
        {"0000012", 12},
        {"1234567x", 1234567},
        {"1:5", 1},
        {"1/5", 1},
        {"123456:", 123456},
        {"-1234567", 0xFFFFFFFF - 1234567 + 1},
        {"+0", 0},
        {"4294967295", 0xFFFFFFFF},
        {"09\t", 9},
        {"x", {}},
        {"-x", {}},
        {"99999999999", {}},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(Parsed<std::uint32_t>((std::string(text) + "         ").c_str()), value) << text;
}

/// Runs `body` with the wide instructions, where the processor has them, and without.
template <class Body>
void OnEitherRoad(const Body& body) {
    for (const bool wide : {true, false}) {
        scan::SetWideRuns(wide);
        if (!wide) {
            EXPECT_FALSE(scan::WideRuns()) << "the wide instructions could not be turned off";
        }
        SCOPED_TRACE(scan::WideRuns() ? "with the wide instructions" : "without the wide instructions");
        body();
    }
    scan::SetWideRuns(true);
}

TEST(TextReader, ReadsEveryDecimalAsTheStandardParserDoes) {
    // Short decimals take a quicker road than long ones or ones with an exponent: both must give the float
    // nearest to what is written, bit for bit.
    std::vector<std::string> words = {"16777216",
                                      "16777217",
                                      "51.183263",
                                      "-371750.39",
                                      "0.55291423",
                                      "1.6777217",
                                      "0.0000000001",
                                      "0.00000000001",
                                      "123456789012345678",
                                      "1234567890123456789",
                                      "1.",
                                      ".5",
                                      "-0.000",
                                      "1.5e3",
                                      "2E-3",
                                      "7.e1",
                                      "0.1000000000",
                                      "3.4028234e38",
                                      "0000.0001e5",
                                      "00000.001e-2",
                                      "9999999999999999999",
                                      "18446744073709551616",
                                      "18446744073709551617"};
    std::uint64_t state = 12345;
    for (int i = 0; i < 100'000; ++i) {
        state = state * 6364136223846793005U + 1442695040888963407U;
        std::string digits = std::to_string((state >> 20) % (std::uint64_t{1} << (4 + i % 22)));
        const std::size_t point = (state >> 8) % (digits.size() + 12);
        if (point < digits.size()) digits.insert(point, ".");
        if (point > digits.size() + 8) digits.insert(0, "0.0000000");
        words.push_back((i % 3 == 0 ? "-" : "") + digits);
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += words[i] + (i % 2 ? " " : "\n");
    OnEitherRoad([&] {
        std::istringstream stream(text);
        TextReader in(stream);
        XFloatArray floats;
        ASSERT_TRUE(in.ReadList(floats, words.size()));
        for (std::size_t i = 0; i < words.size(); ++i) {
            float expected = 0;
            const char* const begin = words[i].data();
            std::from_chars(begin, begin + words[i].size(), expected);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(floats[i]), std::bit_cast<std::uint32_t>(expected))
                << words[i];
        }
    });
}

/// What a reader made of a list of `count` elements, read as a large array or one element at a time.
template <class Element>
struct ListReading {
    qvtl::vector<Element> elements;
    bool read = false;
    std::string problem;
    std::string next;

    ListReading(const std::string& text, std::size_t count, bool oneByOne) {
        std::istringstream stream(text);
        TextReader in(stream);
        if (oneByOne) {
            elements.resize(count);
            read = std::all_of(elements.begin(), elements.end(),
                               [&](Element& element) { return in.Read(element); });
        } else {
            read = in.ReadList(elements, count);
        }
        problem = in.GetProblem();
        next = in.Token();
    }
};

/// Puts `word` among plain numbers, far enough from both ends of the text for arrays to read it in a run,
/// and reads the list both ways. Runs read up to four numbers at once: the word takes each place among
/// four in turn.
constexpr int kEachSide = 300, kPlaces = 4;

/// `word` after `kEachSide + place` plain numbers and before `kEachSide` more, then "end".
std::string AmongPlainNumbers(const char* word, const char* plain, int place) {
    std::string text;
    for (int i = 0; i < kEachSide + place; ++i) text += std::string(plain) + (i % 3 == 2 ? "\n\t\t" : " ");
    text += std::string(word) + ' ';
    for (int i = 0; i < kEachSide; ++i) text += std::string(plain) + ' ';
    return text + "end";
}

template <class Element>
void ExpectBothWaysAlike(const char* word, const char* plain) {
    for (int place = 0; place < kPlaces; ++place) {
        const std::string text = AmongPlainNumbers(word, plain, place);
        const std::size_t count = (2 * kEachSide + place + 1) / kTokensOf<Element>;
        const ListReading<Element> asArray(text, count, false), oneByOne(text, count, true);
        EXPECT_EQ(asArray.read, oneByOne.read) << word;
        EXPECT_EQ(asArray.problem, oneByOne.problem) << word;
        EXPECT_EQ(asArray.next, oneByOne.next) << word;
        if (asArray.read && oneByOne.read) {
            ASSERT_EQ(asArray.elements.size(), count);
            EXPECT_EQ(std::memcmp(asArray.elements.data(), oneByOne.elements.data(), count * sizeof(Element)),
                      0)
                << word << " at place " << place;
        }
    }
}

TEST(TextReader, ReadsAnArrayAsItReadsItsNumbersOneByOne) {
    // Arrays read plain numbers many at a time; whatever else a number looks like must come out as it
    // does when it is read alone: its value, its error, and where reading goes on.
    const char* const decimals[] = {"0.142857",
                                    "-0.699904",
                                    "142.714",
                                    "-0",
                                    "+5",
                                    "5.",
                                    ".5",
                                    "-.5",
                                    "0.1234567",
                                    "0.12345678",
                                    "12345678",
                                    "123456789",
                                    "1234567.8",
                                    "0.00252884",
                                    "0.000142857",
                                    "-0.00126442",
                                    "0.0000000001",
                                    "0.00000000001",
                                    "1.23456789012",
                                    "1234567.89",
                                    "16777216",
                                    "16777217",
                                    "1.6777217",
                                    "51.183263",
                                    "-371750.39",
                                    "-0.0142857",
                                    "0.55291423",
                                    "0.1.34567",
                                    "1e5",
                                    "-2E-3",
                                    "1.5abc",
                                    "1.5-2",
                                    "--1",
                                    "-",
                                    ".",
                                    "1..2",
                                    "inf",
                                    "1\x01",
                                    "\x01",
                                    "00000000000000000001.5",
                                    "99999999999999999999"};
    OnEitherRoad([&] {
        for (const char* word : decimals) {
            ExpectBothWaysAlike<float>(word, "-12.25");
            ExpectBothWaysAlike<XVec3>(word, "0.5");
        }
    });
    const char* const wholes[] = {
        "7",   "1234567",    "12345678",   "123456789",   "-1",          "-0", "+7", "0000012", "12abc",
        "1.5", "4294967295", "4294967296", "-4294967295", "-2147483649", "-",  "x",  "1\x01",   "99999999"};
    OnEitherRoad([&] {
        for (const char* word : wholes) {
            ExpectBothWaysAlike<std::uint32_t>(word, "1001");
            ExpectBothWaysAlike<std::int32_t>(word, "-3");
            ExpectBothWaysAlike<XInt3>(word, "42");
        }
    });
}

/// Reads `word` among plain numbers as an array and one by one: `value` in its place, or a refused list.
template <class Number>
void ExpectReadAs(const char* word, const char* plain, std::optional<Number> value) {
    for (int place = 0; place < kPlaces; ++place) {
        const std::string text = AmongPlainNumbers(word, plain, place);
        const std::size_t count = 2 * kEachSide + place + 1;
        for (const bool oneByOne : {false, true}) {
            const ListReading<Number> reading(text, count, oneByOne);
            const char* const way = oneByOne ? " one by one" : " as an array";
            ASSERT_EQ(reading.read, value.has_value()) << word << " at place " << place << way;
            if (value) {
                EXPECT_EQ(reading.elements[kEachSide + place], *value) << word << way;
            }
        }
    }
}

TEST(TextReader, ReadsNumbersBesideTheDigitsRangeAsWritten) {
    // '/' and ':' border '0' and '9', a 20-digit number past 2^64 wraps where it is summed in 64 bits, and a
    // long decimal may hold an exponent after its eighth character. The roads and the two readings share
    // most of their steps, so the values come from the spelling, not from one reading compared with another.
    const std::pair<const char*, std::optional<std::uint32_t>> wholes[] = {
        {"1:5", {}},
        {"1/5", {}},
        {"9:", {}},
        {"0/", {}},
        {":1", {}},
        {"/1", {}},
        {"123456:", {}},
        {"1234567/", {}},
        {"-1:5", {}},
        {"18446744073709551616", {}},
        {"18446744073709551617", {}},
        {"0000000000000000000042", 42},
        {"9999999", 9999999},
        {"4294967295", 0xFFFFFFFF},
    };
    const std::pair<const char*, std::optional<float>> decimals[] = {
        {"1:5", {}},
        {"1/5", {}},
        {"0.5:", {}},
        {"-0.5/", {}},
        {"0000.000:1", {}},
        {"0.000001/", {}},
        {"0000.0001e5", 10.f},
        {"-0.0001e+5", -10.f},
        {"9999999999999999999", 1e19f},
        {"18446744073709551616", 1.8446744e19f},
        {"18446744073709551617", 1.8446744e19f},
    };
    OnEitherRoad([&] {
        for (const auto& [word, value] : wholes) ExpectReadAs(word, "1001", value);
        for (const auto& [word, value] : decimals) ExpectReadAs(word, "-12.25", value);
    });
}

TEST(TextReader, ARunLooksNoFurtherThanItsText) {
    // A run takes the whitespace of the next 64 characters with each block. Its text ends here where its
    // copy on the heap ends, at every place within a block, so that a look past it is a fault to the
    // sanitizer.
    std::string text;
    std::vector<std::size_t> ends;
    for (int i = 0; i < 100; ++i) {
        text += std::to_string(i * 7);
        ends.push_back(text.size());
        text += i % 5 ? " " : "\n";
    }
    OnEitherRoad([&] {
        for (std::size_t size = text.size() - 2 * 64; size <= text.size(); ++size) {
            const auto copy = std::make_unique<char[]>(size);
            std::memcpy(copy.get(), text.data(), size);
            const char* from = copy.get();
            std::uint32_t values[100] = {};
            const std::size_t read = scan::ReadRun(from, copy.get() + size, values, std::size(values));
            ASSERT_GT(read, 0U) << size;
            for (std::size_t i = 0; i < read; ++i) ASSERT_EQ(values[i], i * 7) << i;
            EXPECT_EQ(static_cast<std::size_t>(from - copy.get()), ends[read - 1]) << size;
        }
    });
}

TEST(TextReader, TokensAndLinesMayBeLongerThanItsBuffer) {
    std::string numbers;
    for (int i = 0; i < 100'000; ++i) numbers += std::to_string(i) + (i % 7 ? " " : "\r\n");
    const std::string word(200'000, 'w'), blanks(200'000, ' ');
    std::istringstream stream(numbers + word + blanks + "a\n" + word + blanks + "b\n" + word + " c\" end");
    TextReader in(stream);

    XIndexArray list;
    ASSERT_TRUE(in.ReadList(list, 100'000));
    for (std::uint32_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i], i);
    EXPECT_TRUE(in.Token() == word);
    EXPECT_EQ(in.Token(), "a");
    EXPECT_EQ(in.CountLines(), 1 + 14'286);
    EXPECT_EQ(in.Line(), "");
    EXPECT_TRUE(in.Line() == word + blanks + 'b');
    std::string quoted;
    EXPECT_TRUE(in.ReadUntil('"', quoted) && quoted == word + " c");
    EXPECT_TRUE(in.Good());
    EXPECT_EQ(in.Token(), "end");
    EXPECT_FALSE(in.Good() || in.Failed());
}

TEST(TextWriter, WritesOnlyWhatReadsBack) {
    using Limits = std::numeric_limits<float>;
    std::ostringstream stream;
    TextWriter(stream) << XVec4{1234567.f, 0.00001f, 0.1f, 100000.f} << ' '
                       << XVec3{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()} << ' '
                       << Word{""} << ' ' << Word{"a b\n"} << ' ' << Quoted{"\"a\"\n"};
    EXPECT_EQ(stream.str(), "1.23457e+06 1e-05 0.1 100000 0 3.40282e+38 -3.40282e+38 _ a_b_ \"'a' \"");
}

}  // namespace
}  // namespace YRT
