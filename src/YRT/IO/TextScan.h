#pragma once

// Numbers read eight characters at a time, and whitespace found sixteen at a time with SSE2 where the
// processor has it: the short road through the numbers of large arrays. A number that is plain enough is
// read here without a branch for each of its characters; anything else is left to the general reading,
// which gives the same value or the error.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The scanner's functions are inlined into the runs, whichever instructions those are compiled for.
#if defined(__GNUC__) || defined(__clang__)
#define YRT_SCAN_INLINE [[gnu::always_inline]] inline
#else
#define YRT_SCAN_INLINE inline
#endif

namespace YRT {

YRT_SCAN_INLINE constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

namespace scan {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kLastByte = std::uint64_t{1} << 63;

/// Eight characters as a number, the first in the lowest byte on the processors that the short road
/// runs on.
YRT_SCAN_INLINE std::uint64_t Load8(const char* from) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, from, sizeof bytes);
    return bytes;
}

/// The high bit of each byte of `values`, characters less '0', that is no digit.
YRT_SCAN_INLINE constexpr std::uint64_t NotDigitBits(std::uint64_t values) {
    return (((values & (0x7F * kEachByte)) + (0x76 * kEachByte)) | values) & (0x80 * kEachByte);
}

/// How many digits `values`, characters less '0', begin with, up to seven.
YRT_SCAN_INLINE constexpr int DigitsAtStart(std::uint64_t values) {
    return std::countr_zero(NotDigitBits(values) | kLastByte) / 8;
}

/// `bytes` moved `places` bytes up, from none to all eight, with zeros moving in.
YRT_SCAN_INLINE constexpr std::uint64_t ShiftedUp(std::uint64_t bytes, int places) {
    return (bytes << (4 * places)) << (4 * places);
}

/// The value of eight digits, characters less '0' with the first in the lowest byte.
YRT_SCAN_INLINE constexpr std::uint64_t EightDigits(std::uint64_t number) {
    number = (number * 10 + (number >> 8)) & 0x00FF00FF00FF00FF;
    number = (number * 100 + (number >> 16)) & 0x0000FFFF0000FFFF;
    return (number * 10000 + (number >> 32)) & 0xFFFFFFFF;
}

/// The value of the first `length` digits of `values`, characters less '0', for a length up to eight.
YRT_SCAN_INLINE constexpr std::uint64_t DigitsValue(std::uint64_t values, int length) {
    return EightDigits(ShiftedUp(values, 8 - length));
}

/// A run of up to seven digits that the eight characters from `from` on begin and end: its value and
/// length, or a length of 0 when there is none or it runs on.
struct DigitRun {
    std::uint64_t value = 0;
    int length = 0;
};

YRT_SCAN_INLINE DigitRun ReadDigitRun(const char* from) {
    if constexpr (std::endian::native != std::endian::little) return {};
    const std::uint64_t values = Load8(from) ^ ('0' * kEachByte);
    const int length = DigitsAtStart(values);
    if (NotDigitBits(values) == 0 || length == 0) return {};
    return {DigitsValue(values, length), length};
}

/// Reads the token at `start` if it is a whole number of up to seven digits after a minus. Where it ends,
/// or null.
YRT_SCAN_INLINE const char* IntegerAt(const char* start, std::int64_t& value) {
    const bool negative = *start == '-';
    const char* const digits = start + negative;
    const std::uint64_t values = Load8(digits) ^ ('0' * kEachByte);
    const int length = DigitsAtStart(values);
    if (length == 0 || !IsSpace(digits[length])) return nullptr;
    const auto magnitude = static_cast<std::int64_t>(DigitsValue(values, length));
    value = negative ? -magnitude : magnitude;
    return digits + length;
}

/// The high bit of each byte of `bytes` that is 0.
YRT_SCAN_INLINE constexpr std::uint64_t ZeroBytes(std::uint64_t bytes) {
    return ~(((bytes & (0x7F * kEachByte)) + (0x7F * kEachByte)) | bytes) & (0x80 * kEachByte);
}

/// All ones in the first `count` bytes, for a count from 1 to 8.
YRT_SCAN_INLINE constexpr std::uint64_t FirstBytes(int count) {
    return ~std::uint64_t{0} >> (64 - 8 * count);
}

/// Reads the token at `start` of `length` characters, which whitespace ends, if it is a decimal such as
/// -0.142857 of up to eight characters after a minus: digits with a point among them or none, that make a
/// whole number up to 2^24. Its value, or false.
///
/// That whole number and the power of ten are exact in a float, so their quotient is the float nearest to
/// the decimal, as the general reading gives it.
YRT_SCAN_INLINE bool DecimalOfLength(const char* start, int length, float& value) {
    static constexpr float kPowersOfTen[] = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
    constexpr std::uint64_t kMostExact = std::uint64_t{1} << 24;
    const bool negative = *start == '-';
    const int count = length - negative;
    if (count < 1 || count > 8) return false;
    const std::uint64_t values = Load8(start + negative) ^ ('0' * kEachByte);
    const std::uint64_t inToken = FirstBytes(count);
    const std::uint64_t points = ZeroBytes(values ^ (('.' ^ '0') * kEachByte)) & inToken;
    // Every character but one point is a digit.
    if ((NotDigitBits(values) & inToken) != points || (points & (points - 1)) != 0) return false;
    const bool hasPoint = points != 0;
    const int at = hasPoint ? std::countr_zero(points) / 8 : count;
    const int digits = count - hasPoint;
    const int decimals = count - at - hasPoint;
    // The digits after the point move down into its place.
    const std::uint64_t before = hasPoint ? FirstBytes(at + 1) >> 8 : ~std::uint64_t{0};
    const std::uint64_t joined = (values & before) | ((values >> 8) & ~before);
    const std::uint64_t mantissa = DigitsValue(joined, digits);
    if (digits == 0 || mantissa > kMostExact) return false;
    const float magnitude = static_cast<float>(mantissa) / kPowersOfTen[decimals];
    value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | std::uint32_t{negative} << 31);
    return true;
}

/// The same for a decimal of nine to sixteen characters after a minus with its point among the first
/// eight, such as 0.000142857, whose zeros leave up to 2^24 and ten decimals at most.
inline bool LongDecimalOfLength(const char* start, int length, float& value) {
    static constexpr float kPowersOfTen[] = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                             1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
    static constexpr std::uint64_t kWholePowers[] = {1,      10,      100,       1'000,
                                                     10'000, 100'000, 1'000'000, 10'000'000};
    constexpr std::uint64_t kMostExact = std::uint64_t{1} << 24;
    constexpr int kMostDecimals = 10;
    const bool negative = *start == '-';
    const int count = length - negative;
    if (count < 9 || count > 16) return false;
    const std::uint64_t first = Load8(start + negative) ^ ('0' * kEachByte);
    const std::uint64_t second = Load8(start + negative + 8) ^ ('0' * kEachByte);
    const std::uint64_t points = ZeroBytes(first ^ (('.' ^ '0') * kEachByte));
    const std::uint64_t secondInToken = FirstBytes(count - 8);
    if (NotDigitBits(first) != points || points == 0 || (points & (points - 1)) != 0 ||
        (NotDigitBits(second) & secondInToken) != 0)
        return false;
    const int at = std::countr_zero(points) / 8;
    const int decimals = count - at - 1;
    // The digits after the point move down into its place, the first of the second eight with them.
    const std::uint64_t before = FirstBytes(at + 1) >> 8;
    const std::uint64_t low = (first & before) | (((first >> 8) | (second << 56)) & ~before);
    const int highDigits = count - 9;
    const std::uint64_t high = highDigits != 0 ? DigitsValue(second >> 8, highDigits) : 0;
    const std::uint64_t mantissa = EightDigits(low) * kWholePowers[highDigits] + high;
    if (decimals > kMostDecimals || mantissa > kMostExact) return false;
    const float magnitude = static_cast<float>(mantissa) / kPowersOfTen[decimals];
    value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | std::uint32_t{negative} << 31);
    return true;
}

/// Seven digits at most, with a minus, fit both kinds of 32 bits.
template <class Integer>
YRT_SCAN_INLINE const char* IntegerAt(const char* start, Integer& value) {
    std::int64_t wide = 0;
    const char* const stop = IntegerAt(start, wide);
    if (stop) value = static_cast<Integer>(wide);
    return stop;
}

// Without SSE2 there is no mask, and the reader takes the general reading for every number.
#if defined(__SSE2__)

/// All ones in each of the sixteen bytes from `from` on that is whitespace.
YRT_SCAN_INLINE __m128i SpaceBytes(const char* from) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i control = _mm_sub_epi8(text, _mm_set1_epi8('\t'));  // from '\t' to '\r' become 0 to 4
    const __m128i isControl = _mm_cmpeq_epi8(_mm_min_epu8(control, _mm_set1_epi8(4)), control);
    return _mm_or_si128(isControl, _mm_cmpeq_epi8(text, _mm_set1_epi8(' ')));
}

/// Bit i tells whether character i of the 64 from `from` on is whitespace.
YRT_SCAN_INLINE std::uint64_t SpaceMask(const char* from) {
    std::uint64_t mask = 0;
    for (int part = 0; part != 4; ++part) {
        const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(SpaceBytes(from + 16 * part)));
        mask |= std::uint64_t{bits} << (16 * part);
    }
    return mask;
}

#endif

// Where the processor has AVX2 and BMI2, a run reads four whole numbers at a time, and the masks and the
// token lengths take the instructions that shift by a variable amount and clear the lowest bit.
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define YRT_SCAN_WIDE 1
#define YRT_SCAN_WIDE_TARGET [[gnu::target("avx2,bmi,bmi2,popcnt")]]
#else
#define YRT_SCAN_WIDE 0
#endif

/// Reads plain numbers into `values` from the token at `from` on, up to `count` of them, as long as the text
/// runs on 128 characters or more past their starts before `limit`, and tells how many it read: as many
/// as TextReader::Read would, with the same values. Leaves `from` after the last, or at the token that
/// it could not read.
template <class Number>
std::size_t ReadRun(const char*& from, const char* limit, Number* values, std::size_t count);

/// Whether runs take the wide instructions: where the processor has them, unless turned off.
bool WideRuns();
/// Turns the wide instructions off, as on a processor without them, or back on where it has them.
void SetWideRuns(bool wanted);

}  // namespace scan
}  // namespace YRT
