/*
 * Resamples source rows horizontally into the work rows. PlanWidthPass turns the window weights
 * into a plan: 16-bit weight pairs, divisors and wrapped totals for the packable columns, and a
 * list of the exact columns. Each packable column also gets a start in an extended row whose
 * position q stands for source column source[q]. WidthPass copies each source row into that
 * layout, mixes it with portable, SSE2 (one row) or AVX2 (two rows) code, then fills the exact
 * columns with MixContributors. fill tracks next_, so a work row is never made twice.
 */
#include "export/WidthPass.h"

#include "export/Channels.h"
#include "export/Simd.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace exporting::detail {

namespace {

// Taps are mixed in pairs, so an odd window length gets one zero tap added; for example, 7 becomes
// 8.
std::size_t RoundUpToEven(std::size_t value)
{
    return value + value % 2;
}

// The extended pixels of one source row, 3 bytes each.
void ExtendRow(const WidthPlan& plan, const std::uint8_t* row, std::uint8_t* extended)
{
    // Positions before directBegin and from directEnd on lie outside the source and are copied one
    // pixel at a time. The range between them maps to consecutive source columns, so one memcpy
    // copies it.
    for (std::size_t q = 0; q < plan.directBegin; ++q)
        std::memcpy(extended + 3 * q, row + 3 * std::size_t(plan.source[q]), 3);
    if (plan.directEnd > plan.directBegin)
        std::memcpy(extended + 3 * plan.directBegin,
                    row + 3 * std::size_t(plan.source[plan.directBegin]),
                    3 * (plan.directEnd - plan.directBegin));
    for (std::size_t q = plan.directEnd; q < plan.source.size(); ++q)
        std::memcpy(extended + 3 * q, row + 3 * std::size_t(plan.source[q]), 3);
}

void MixRowPortable(const WidthPlan& plan, const std::uint8_t* extended, std::uint8_t* out)
{
    // Weights sit in groups of eight int16 values, each a tap pair repeated for four lanes. Tap k
    // of a column is at k / 2 * 8 + k % 2, so tap 3 is at index 9.
    const std::size_t half = std::size_t(plan.taps) / 2;
    for (int i = 0; i < plan.targetWidth; ++i) {
        const std::int16_t* weights = plan.weights.data() + std::size_t(i) * half * 8;
        const std::uint8_t* pixel = extended + 3 * plan.start[std::size_t(i)];
        std::uint32_t blue = 0;
        std::uint32_t green = 0;
        std::uint32_t red = 0;
        // The sums wrap modulo 2^32 in unsigned arithmetic, matching the packed code bit for bit.
        // Negative weights keep their two's complement bits through the cast, so they still
        // subtract correctly.
        for (std::size_t k = 0; k < std::size_t(plan.taps); ++k, pixel += 3) {
            const auto weight = static_cast<std::uint32_t>(weights[k / 2 * 8 + k % 2]);
            blue += weight * pixel[0];
            green += weight * pixel[1];
            red += weight * pixel[2];
        }
        // Exact columns keep all-zero weights in the plan, so their result here is later
        // overwritten by mixExactColumns.
        const std::uint32_t total = plan.totals[std::size_t(i)];
        out[3 * std::size_t(i)] = MixedValue(blue, total);
        out[3 * std::size_t(i) + 1] = MixedValue(green, total);
        out[3 * std::size_t(i) + 2] = MixedValue(red, total);
    }
}

#if defined(EXPORTING_X86)

// Neighbouring extended pixels q and q + 1 widened to 16 bits channel by channel,
// (b0 b1 g0 g1 r0 r1 . .), ready for madd.
void PairPixels(const std::uint8_t* extended, std::size_t count, __m128i* pairs)
{
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t q = 0; q < count; ++q) {
        // Reads eight bytes from pixel q's first byte, which takes in pixel q + 1 as well; this
        // read is why each extended line has spare bytes.
        const __m128i pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(extended + 3 * q));
        // Shifting by 3 bytes lines pixel q + 1 up with q, so interleaving gives b0 b1 g0 g1 r0
        // r1. Zero-extending then makes the 16-bit lanes that madd needs.
        const __m128i interleaved = _mm_unpacklo_epi8(pixels, _mm_srli_si128(pixels, 3));
        pairs[q] = _mm_unpacklo_epi8(interleaved, zero);
    }
}

// Both rows' pairs in one 32-byte block per extended pixel, the first row in the low half.
EXPORTING_AVX2 void PairPixels(const std::uint8_t* first, const std::uint8_t* second,
                               std::size_t count, __m256i* pairs)
{
    const __m256i zero = _mm256_setzero_si256();
    std::size_t q = 0;
    // Two extended pixels at a time from 16 bytes of each line.
    for (; q + 2 <= count; q += 2) {
        // Each 16-byte load covers pixels q to q + 2. Shifting by 3 bytes and by 6 bytes within
        // each 128-bit lane gives pair q from pixels and next, and pair q + 1 from next and
        // afterNext.
        const __m256i pixels =
            _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(second + 3 * q)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + 3 * q)));
        const __m256i next = _mm256_srli_si256(pixels, 3);
        const __m256i afterNext = _mm256_srli_si256(pixels, 6);
        _mm256_store_si256(pairs + q,
                           _mm256_unpacklo_epi8(_mm256_unpacklo_epi8(pixels, next), zero));
        _mm256_store_si256(pairs + q + 1,
                           _mm256_unpacklo_epi8(_mm256_unpacklo_epi8(next, afterNext), zero));
    }
    for (; q < count; ++q) {
        const __m256i pixels =
            _mm256_set_m128i(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + 3 * q)),
                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + 3 * q)));
        const __m256i interleaved = _mm256_unpacklo_epi8(pixels, _mm256_srli_si256(pixels, 3));
        _mm256_store_si256(pairs + q, _mm256_unpacklo_epi8(interleaved, zero));
    }
}

// Half is the number of tap pairs, or 0 for a number known only at run time.
template <int Half> std::size_t PairsOf(const WidthPlan& plan)
{
    return Half ? std::size_t(Half) : std::size_t(plan.taps) / 2;
}

template <int Half>
__m128i MixColumn(const WidthPlan& plan, const __m128i* pairs, const __m128i* weights,
                  const float* divisor, std::size_t i)
{
    const std::size_t half = PairsOf<Half>(plan);
    const __m128i* pair = pairs + plan.start[i];
    const __m128i* weight = weights + i * half;
    // madd multiplies (b0 b1 g0 g1 r0 r1 0 0) by the repeated weight pair and adds neighbouring
    // lanes, which leaves two-tap sums for b, g and r in 32-bit lanes; the fourth lane stays 0.
    __m128i sums = _mm_madd_epi16(pair[0], _mm_loadu_si128(weight));
    // There is one pair block per extended pixel, so tap pair t starts two pixels further on, at
    // pair[2 * t].
    for (std::size_t t = 1; t < half; ++t)
        sums = _mm_add_epi32(sums, _mm_madd_epi16(pair[2 * t], _mm_loadu_si128(weight + t)));
    // Divisors are read as floats, two per column in Divisor's order: scale, then offset.
    return Divide(sums, _mm_set1_ps(divisor[2 * i]), _mm_set1_ps(divisor[2 * i + 1]));
}

template <int Half> void MixRowSse2(const WidthPlan& plan, const __m128i* pairs, std::uint8_t* out)
{
    const auto* weights = reinterpret_cast<const __m128i*>(plan.weights.data());
    const auto* divisors = reinterpret_cast<const float*>(plan.divisors.data());
    const auto columns = std::size_t(plan.targetWidth);
    std::size_t i = 0;
    for (; i + 4 <= columns; i += 4) {
        const __m128i a = MixColumn<Half>(plan, pairs, weights, divisors, i);
        const __m128i b = MixColumn<Half>(plan, pairs, weights, divisors, i + 1);
        const __m128i c = MixColumn<Half>(plan, pairs, weights, divisors, i + 2);
        const __m128i d = MixColumn<Half>(plan, pairs, weights, divisors, i + 3);
        // Packing saturates to int16 and then to 0..255, keeping columns a, b, c, d in order.
        StoreFourPixels(out + 3 * i,
                        _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
    for (; i < columns; ++i) {
        const __m128i a = MixColumn<Half>(plan, pairs, weights, divisors, i);
        // A leftover column is packed with itself, so its bytes come first in the register.
        StorePixel(out + 3 * i, _mm_packus_epi16(_mm_packs_epi32(a, a), a));
    }
}

// Two rows at once: the low 128 bits of every pair block belong to the first row, the high
// 128 bits to the second, and both use the same weights.
template <int Half>
EXPORTING_AVX2 __m256i MixColumns(const WidthPlan& plan, const __m256i* pairs,
                                  const __m128i* weights, const float* divisor, std::size_t i)
{
    const std::size_t half = PairsOf<Half>(plan);
    const __m256i* pair = pairs + plan.start[i];
    const __m128i* weight = weights + i * half;
    __m256i sums = _mm256_madd_epi16(pair[0], _mm256_broadcastsi128_si256(_mm_loadu_si128(weight)));
    for (std::size_t t = 1; t < half; ++t)
        sums = _mm256_add_epi32(
            sums, _mm256_madd_epi16(pair[2 * t],
                                    _mm256_broadcastsi128_si256(_mm_loadu_si128(weight + t))));
    return Divide(sums, _mm256_set1_ps(divisor[2 * i]), _mm256_set1_ps(divisor[2 * i + 1]));
}

template <int Half>
EXPORTING_AVX2 void MixRowsAvx2(const WidthPlan& plan, const __m256i* pairs, std::uint8_t* first,
                                std::uint8_t* second)
{
    const auto* weights = reinterpret_cast<const __m128i*>(plan.weights.data());
    const auto* divisors = reinterpret_cast<const float*>(plan.divisors.data());
    const auto columns = std::size_t(plan.targetWidth);
    std::size_t i = 0;
    for (; i + 4 <= columns; i += 4) {
        const __m256i a = MixColumns<Half>(plan, pairs, weights, divisors, i);
        const __m256i b = MixColumns<Half>(plan, pairs, weights, divisors, i + 1);
        const __m256i c = MixColumns<Half>(plan, pairs, weights, divisors, i + 2);
        const __m256i d = MixColumns<Half>(plan, pairs, weights, divisors, i + 3);
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d));
        // The packs work within each 128-bit lane, so each row's four pixels stay in their own
        // half.
        StoreFourPixels(first + 3 * i, second + 3 * i, bytes);
    }
    for (; i < columns; ++i) {
        const __m256i a = MixColumns<Half>(plan, pairs, weights, divisors, i);
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(a, a), a);
        StorePixel(first + 3 * i, _mm256_castsi256_si128(bytes));
        // The low half of the register holds the first row's pixel and the high half the second
        // row's.
        StorePixel(second + 3 * i, _mm256_extracti128_si256(bytes, 1));
    }
}

#endif

} // namespace

WidthPlan PlanWidthPass(const WindowWeights& windows, int sourceWidth)
{
    WidthPlan plan;
    plan.targetWidth = windows.count();
    const auto columns = std::size_t(plan.targetWidth);

    // The first loop finds each column's wrapped total and, when Packable, its divisor. The
    // longest packable window sets the tap count, and the lowest first source position becomes
    // extended position 0.
    std::vector<bool> packed(columns);
    std::size_t longest = 0;
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    plan.divisors.resize(columns);
    plan.totals.resize(columns);
    for (int i = 0; i < plan.targetWidth; ++i) {
        const auto c = std::size_t(i);
        plan.totals[c] = WrappedTotal(windows.weights(i), windows.size(i));
        packed[c] = Packable(windows.weights(i), windows.size(i), plan.divisors[c]);
        if (packed[c]) {
            longest = std::max(longest, windows.size(i));
            lowest = std::min(lowest, windows.first[c]);
        } else {
            plan.exact.push_back(i);
        }
    }
    // With no packable column, lowest would stay at its sentinel, so it is reset to 0 to keep
    // extended positions in range.
    if (lowest == std::numeric_limits<std::int64_t>::max())
        lowest = 0;
    // At least two taps, rounded up to even; for example, a longest window of 5 gives 6 taps, or
    // three pairs.
    plan.taps = static_cast<int>(std::max<std::size_t>(2, RoundUpToEven(longest)));

    const std::size_t half = std::size_t(plan.taps) / 2;
    plan.start.assign(columns, 0);
    plan.weights.assign(columns * half * 8, 0);
    // Starting at taps means the extended row has at least two pixels even when no column is
    // packable.
    std::size_t extended = std::size_t(plan.taps);
    for (int i = 0; i < plan.targetWidth; ++i) {
        const auto c = std::size_t(i);
        if (!packed[c])
            continue;
        // Offset from lowest: for example, first = -2 with lowest = -3 gives start 1.
        plan.start[c] = std::size_t(windows.first[c] - lowest);
        extended = std::max(extended, plan.start[c] + std::size_t(plan.taps));
        const std::int32_t* weights = windows.weights(i);
        for (std::size_t k = 0; k < windows.size(i); ++k) {
            std::int16_t* group = plan.weights.data() + (c * half + k / 2) * 8;
            for (int lane = 0; lane < 4; ++lane)
                group[2 * lane + k % 2] = static_cast<std::int16_t>(weights[k]);
        }
    }

    plan.source.resize(extended);
    for (std::size_t q = 0; q < extended; ++q)
        plan.source[q] = ReflectPosition(lowest + std::int64_t(q), sourceWidth);
    // The direct range is where lowest + q lies inside the source. For example, lowest -3, width
    // 100 and extended 110 give q from 3 up to 103.
    const std::int64_t directBegin = std::clamp<std::int64_t>(-lowest, 0, std::int64_t(extended));
    const std::int64_t directEnd =
        std::clamp<std::int64_t>(sourceWidth - lowest, directBegin, std::int64_t(extended));
    plan.directBegin = std::size_t(directBegin);
    plan.directEnd = std::size_t(directEnd);
    return plan;
}

WidthPass::WidthPass(const WidthPlan& plan, const TContributorList& list, const Bitmap& source,
                     InstructionSet set)
    : plan_(plan), list_(list), source_(source), set_(Usable(set))
{
    // 16 spare bytes: the SIMD code reads up to 16 bytes from a pixel's first byte on, up to
    // the last pixel but one.
    const std::size_t extendedPixels = plan.source.size();
    // Two extended lines sit back to back, the second used for AVX2's next row, and each has its
    // 16 spare bytes.
    extended_.assign(2 * (3 * extendedPixels + 16), 0);
#if defined(EXPORTING_X86)
    if (set_ == InstructionSet::Avx2) {
        // One pair per pair of neighbouring pixels q and q + 1. extendedPixels is at least taps,
        // which is at least 2, so this count is never zero.
        pairs_.resize(extendedPixels - 1);
        // spareRow_ takes the second row's output when y is the last source row and there is no
        // next row.
        spareRow_.resize(std::size_t(WorkRows::pitchFor(plan.targetWidth)));
    } else if (set_ == InstructionSet::Sse2) {
        // Elements are read as __m128i here and as __m256i for AVX2, so half the count, rounded
        // up, holds the same extendedPixels - 1 pairs.
        pairs_.resize((extendedPixels - 1 + 1) / 2);
    }
#endif
}

void WidthPass::fill(int first, int last, WorkRows& work)
{
    // Requests that reach past the last source row are cut back to it.
    last = std::min(last, source_.height() - 1);
    // Rows below next_ are already made, so mixing starts at next_ or first, whichever is later.
    int y = std::max(next_, first);
    // mix may make two rows at once, so y advances by the number it returns.
    while (y <= last)
        y += mix(y, work);
    next_ = std::max(next_, y);
}

int WidthPass::mix(int y, WorkRows& work)
{
    std::uint8_t* const firstLine = extended_.data();
    std::uint8_t* const secondLine = extended_.data() + extended_.size() / 2;
    ExtendRow(plan_, source_.pixel(0, y), firstLine);
#if defined(EXPORTING_X86)
    if (set_ == InstructionSet::Avx2) {
        // On the last row, next equals y; the duplicate output then goes to spareRow_ and is
        // thrown away.
        const int next = std::min(y + 1, source_.height() - 1);
        ExtendRow(plan_, source_.pixel(0, next), secondLine);
        auto* pairs = reinterpret_cast<__m256i*>(pairs_.data());
        PairPixels(firstLine, secondLine, pairs_.size(), pairs);
        std::uint8_t* second = next > y ? work.row(next) : spareRow_.data();
        // Tap pair counts from 1 to 16 get a loop with a fixed count; larger counts take the
        // run-time count through template argument 0.
        WithTapCount<16>(std::size_t(plan_.taps) / 2, [&](auto half) {
            MixRowsAvx2<decltype(half)::value>(plan_, pairs, work.row(y), second);
        });
        // Exact columns are mixed after the packed ones, so they overwrite the meaningless bytes
        // the packed loop wrote there.
        mixExactColumns(y, work.row(y));
        if (next == y)
            return 1;
        mixExactColumns(next, work.row(next));
        return 2;
    }
    if (set_ == InstructionSet::Sse2) {
        auto* pairs = reinterpret_cast<__m128i*>(pairs_.data());
        PairPixels(firstLine, plan_.source.size() - 1, pairs);
        WithTapCount<16>(std::size_t(plan_.taps) / 2, [&](auto half) {
            MixRowSse2<decltype(half)::value>(plan_, pairs, work.row(y));
        });
        mixExactColumns(y, work.row(y));
        return 1;
    }
#else
    (void)secondLine;
#endif
    MixRowPortable(plan_, firstLine, work.row(y));
    mixExactColumns(y, work.row(y));
    return 1;
}

// Fills the columns whose entries the packed code cannot take.
void WidthPass::mixExactColumns(int y, std::uint8_t* out) const
{
    if (plan_.exact.empty())
        return;
    // Loads source row y first, because MixContributors is given only an entry's count and
    // contributors, not the row.
    LoadChannels(source_.width(), 3, source_.pixel(0, y));
    for (const std::int32_t i : plan_.exact) {
        const TContributorEntry& entry = list_[std::size_t(i)];
        const std::array<std::uint8_t, 3> pixel = MixContributors(entry.N, entry.Contributors);
        std::memcpy(out + 3 * std::size_t(i), pixel.data(), 3);
    }
}

} // namespace exporting::detail
