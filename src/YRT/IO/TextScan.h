#pragma once

// Numbers read eight characters at a time, and whitespace found sixteen at a time with SSE2 where the
// processor has it: the short road through the numbers of large arrays. A number that is plain enough is
// read here without a branch for each of its characters; anything else is left to the general reading,
// which gives the same value or the error.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace YRT {

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

namespace scan {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kLastByte = std::uint64_t{1} << 63;

/// Eight characters as a number, the first in the lowest byte on the processors that the short road
/// runs on.
inline std::uint64_t Load8(const char* from) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, from, sizeof bytes);
    return bytes;
}

/// The high bit of each byte of `values`, characters less '0', that is no digit.
constexpr std::uint64_t NotDigitBits(std::uint64_t values) {
    return (((values & (0x7F * kEachByte)) + (0x76 * kEachByte)) | values) & (0x80 * kEachByte);
}

/// How many digits `values`, characters less '0', begin with, up to seven.
constexpr int DigitsAtStart(std::uint64_t values) {
    return std::countr_zero(NotDigitBits(values) | kLastByte) / 8;
}

/// `bytes` moved `places` bytes up, from none to all eight, with zeros moving in.
constexpr std::uint64_t ShiftedUp(std::uint64_t bytes, int places) {
    return (bytes << (4 * places)) << (4 * places);
}

/// The value of eight digits, characters less '0' with the first in the lowest byte.
constexpr std::uint64_t EightDigits(std::uint64_t number) {
    number = (number * 10 + (number >> 8)) & 0x00FF00FF00FF00FF;
    number = (number * 100 + (number >> 16)) & 0x0000FFFF0000FFFF;
    return (number * 10000 + (number >> 32)) & 0xFFFFFFFF;
}

/// The value of the first `length` digits of `values`, characters less '0', for a length up to eight.
constexpr std::uint64_t DigitsValue(std::uint64_t values, int length) {
    return EightDigits(ShiftedUp(values, 8 - length));
}

/// A run of up to seven digits that the eight characters from `from` on begin and end: its value and
/// length, or a length of 0 when there is none or it runs on.
struct DigitRun {
    std::uint64_t value = 0;
    int length = 0;
};

inline DigitRun ReadDigitRun(const char* from) {
    if constexpr (std::endian::native != std::endian::little) return {};
    const std::uint64_t values = Load8(from) ^ ('0' * kEachByte);
    const int length = DigitsAtStart(values);
    if (NotDigitBits(values) == 0 || length == 0) return {};
    return {DigitsValue(values, length), length};
}

/// The characters from the start of a number that IntegerAt and DecimalAt may look at: they must all be
/// text that the reader holds.
inline constexpr std::ptrdiff_t kWindow = 24;

/// Reads the token at `start` if it is a whole number of up to seven digits after a minus. Where it ends,
/// or null.
inline const char* IntegerAt(const char* start, std::int64_t& value) {
    const bool negative = *start == '-';
    const char* const digits = start + negative;
    const std::uint64_t values = Load8(digits) ^ ('0' * kEachByte);
    const int length = DigitsAtStart(values);
    if (length == 0 || !IsSpace(digits[length])) return nullptr;
    const auto magnitude = static_cast<std::int64_t>(DigitsValue(values, length));
    value = negative ? -magnitude : magnitude;
    return digits + length;
}

/// Reads the token at `start` if it is a decimal such as -0.142857: up to eight digits, after a minus, with
/// a point among them or none and up to seven after it, that make a whole number up to 2^24. Where it
/// ends, or null.
///
/// That whole number and the power of ten are exact in a float, so their quotient is the float nearest to
/// the decimal, as the general reading gives it.
inline const char* DecimalAt(const char* start, float& value) {
    static constexpr float kPowersOfTen[] = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
    constexpr std::uint64_t kMostExact = std::uint64_t{1} << 24;
    const bool negative = *start == '-';
    const char* const digits = start + negative;
    const std::uint64_t whole = Load8(digits) ^ ('0' * kEachByte);
    const int wholeLength = DigitsAtStart(whole);
    const char* const point = digits + wholeLength;
    // The digits after a point are read whether there is one or not, and the sign is set by its bit: a
    // branch on either is a guess that decimals of all sorts often make wrong.
    const bool hasPoint = *point == '.';
    const std::uint64_t part = Load8(point + 1) ^ ('0' * kEachByte);
    const int decimals = hasPoint ? DigitsAtStart(part) : 0;
    const char* const stop = point + hasPoint + decimals;
    const int length = wholeLength + decimals;
    if (length == 0 || length > 8 || !IsSpace(*stop)) return nullptr;
    // The digits side by side, the last in the highest byte.
    const std::uint64_t wholeDigits = whole & ((std::uint64_t{1} << (8 * wholeLength)) - 1);
    const std::uint64_t mantissa =
        EightDigits(ShiftedUp(wholeDigits, 8 - length) | ShiftedUp(part, 8 - decimals));
    if (mantissa > kMostExact) return nullptr;
    const float magnitude = static_cast<float>(mantissa) / kPowersOfTen[decimals];
    value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | std::uint32_t{negative} << 31);
    return stop;
}

/// Seven digits at most, with a minus, fit both kinds of 32 bits.
template <class Integer>
inline const char* IntegerAt(const char* start, Integer& value) {
    std::int64_t wide = 0;
    const char* const stop = IntegerAt(start, wide);
    if (stop) value = static_cast<Integer>(wide);
    return stop;
}

#if defined(__SSE2__)

/// Whether the short road runs on this processor.
inline constexpr bool kShortRoad = true;

/// All ones in each of the sixteen bytes from `from` on that is whitespace.
inline __m128i SpaceBytes(const char* from) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i control = _mm_sub_epi8(text, _mm_set1_epi8('\t'));  // from '\t' to '\r' become 0 to 4
    const __m128i isControl = _mm_cmpeq_epi8(_mm_min_epu8(control, _mm_set1_epi8(4)), control);
    return _mm_or_si128(isControl, _mm_cmpeq_epi8(text, _mm_set1_epi8(' ')));
}

/// Bit i tells whether character i of the 64 from `from` on is whitespace.
inline std::uint64_t SpaceMask(const char* from) {
    std::uint64_t mask = 0;
    for (int part = 0; part != 4; ++part) {
        const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(SpaceBytes(from + 16 * part)));
        mask |= std::uint64_t{bits} << (16 * part);
    }
    return mask;
}

#else

inline constexpr bool kShortRoad = false;

#endif

}  // namespace scan
}  // namespace YRT
