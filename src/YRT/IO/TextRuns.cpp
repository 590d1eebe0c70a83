// Runs of plain numbers in the text of a large array, one token at a time on any processor with SSE2, and
// four at a time where it also has AVX2 and BMI2.

#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextScan.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if YRT_SCAN_WIDE
#include <immintrin.h>
#endif

namespace YRT {
namespace {

#if defined(__SSE2__)
/// The number of the token at `start`, of `length` characters that whitespace ends: where it ends, or
/// null. A decimal that the short forms do not take, such as 1e-05, is read here as Read would read it,
/// so that a run goes on past it.
[[gnu::always_inline]] inline const char* PlainNumberAt(const char* start, int length, const char* limit,
                                                        float& value) {
    if (scan::DecimalOfLength(start, length, value) || scan::LongDecimalOfLength(start, length, value))
        return start + length;
    const std::size_t taken = ParseFloat({start, static_cast<std::size_t>(limit - start)}, value);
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

template <class Number>
std::size_t ReadRun([[maybe_unused]] const char*& from, [[maybe_unused]] const char* limit,
                    [[maybe_unused]] Number* values, [[maybe_unused]] std::size_t count) {
#if defined(__SSE2__)
    if (limit - from < 2 * kRunBlock) return 0;
#if YRT_SCAN_WIDE
    if (WideRuns()) return WideRun(from, limit, values, count);
#endif
    return PlainRun(from, limit, values, count);
#else
    return 0;
#endif
}

template std::size_t ReadRun(const char*&, const char*, float*, std::size_t);
template std::size_t ReadRun(const char*&, const char*, std::int32_t*, std::size_t);
template std::size_t ReadRun(const char*&, const char*, std::uint32_t*, std::size_t);

}  // namespace scan

}  // namespace YRT
