/*
 * Runs the second pass of a two-pass resample: each destination row is a weighted sum of whole
 * rows held in a ring of work rows. PlanHeightPass turns each row's window weights into pairs of
 * work-row slot offsets, whose two 16-bit weights share one int32, together with totals, divisors
 * and the range of work rows each row needs. Rows that Packable rejects go to the exact list
 * instead. HeightPass::mixRow mixes one packed row with a portable, SSE2 or AVX2 loop chosen by
 * the instruction set, and mixExactRows fills the exact rows column by column through
 * MixContributors once the whole work picture is present. The pass keeps the plan and the
 * contributor list by reference.
 */
#include "export/HeightPass.h"

#include "export/Channels.h"
#include "export/Simd.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace exporting::detail {

namespace {

// Works byte by byte over the row, whose three channels lie interleaved, adding each pair's two
// weighted work bytes.
void MixRowPortable(const HeightPlan& plan, const std::uint8_t* work, std::size_t rowBytes,
                    std::size_t row, std::uint8_t* out)
{
    const std::uint32_t total = plan.totals[row];
    for (std::size_t x = 0; x < rowBytes; ++x) {
        std::uint32_t sum = 0;
        for (std::size_t p = plan.begin[row]; p < plan.begin[row + 1]; ++p) {
            const HeightPlan::Pair& pair = plan.pairs[p];
            const auto first = static_cast<std::int16_t>(pair.weights & 0xFFFF);
            // The shift works on the unsigned bits and the int16 cast restores the sign. Example:
            // 0xFFF00100 gives first 256 and second -16. A negative weight wraps in the uint32
            // sum, so the sum is the signed total modulo 2^32.
            const auto second = static_cast<std::int16_t>(std::uint32_t(pair.weights) >> 16);
            sum += static_cast<std::uint32_t>(first) * work[pair.first + std::ptrdiff_t(x)];
            sum += static_cast<std::uint32_t>(second) * work[pair.second + std::ptrdiff_t(x)];
        }
        out[x] = MixedValue(sum, total);
    }
}

#if defined(EXPORTING_X86)

// 16 bytes of one destination row at byte x: the same 16 bytes of each pair of work rows
// interleaved and widened to 16 bits, (a0 b0 a1 b1 ...), times the weight pair, added to four
// sums of 4 bytes each.
inline __m128i MixSixteen(const HeightPlan::Pair* first, const HeightPlan::Pair* last,
                          const std::uint8_t* work, std::size_t x, __m128 scale, __m128 offset)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sums0 = zero;
    __m128i sums1 = zero;
    __m128i sums2 = zero;
    __m128i sums3 = zero;
    for (const HeightPlan::Pair* pair = first; pair != last; ++pair) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(work + pair->first + x));
        const __m128i b =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(work + pair->second + x));
        // The packed pair is repeated in every 32-bit lane, and madd multiplies each widened (a,
        // b) pair by (first, second) and adds the two products, so each 32-bit sum is a * first +
        // b * second. sums0 to sums3 cover bytes 0-3, 4-7, 8-11 and 12-15.
        const __m128i weights = _mm_set1_epi32(pair->weights);
        const __m128i low = _mm_unpacklo_epi8(a, b);
        const __m128i high = _mm_unpackhi_epi8(a, b);
        sums0 = _mm_add_epi32(sums0, _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), weights));
        sums1 = _mm_add_epi32(sums1, _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), weights));
        sums2 = _mm_add_epi32(sums2, _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), weights));
        sums3 = _mm_add_epi32(sums3, _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), weights));
    }
    // packs_epi32 saturates to 16 bits and packus_epi16 to 0..255, leaving the bytes in their
    // order 0..15.
    return _mm_packus_epi16(
        _mm_packs_epi32(Divide(sums0, scale, offset), Divide(sums1, scale, offset)),
        _mm_packs_epi32(Divide(sums2, scale, offset), Divide(sums3, scale, offset)));
}

// Stores the first `count` (at most 16) bytes.
inline void StoreBytes(std::uint8_t* out, __m128i bytes, std::size_t count)
{
    // With fewer than 16 bytes left, the vector goes to an aligned stack buffer and only count
    // bytes are copied, so nothing past the row's end is written.
    if (count >= 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    } else {
        alignas(16) std::uint8_t tail[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(tail), bytes);
        std::memcpy(out, tail, count);
    }
}

void MixRowSse2(const HeightPlan& plan, const std::uint8_t* work, std::size_t rowBytes,
                std::size_t row, std::uint8_t* out)
{
    const __m128 scale = _mm_set1_ps(plan.divisors[row].scale);
    const __m128 offset = _mm_set1_ps(plan.divisors[row].offset);
    const HeightPlan::Pair* first = plan.pairs.data() + plan.begin[row];
    const HeightPlan::Pair* last = plan.pairs.data() + plan.begin[row + 1];
    // rowBytes - x is at least 16 for every piece except a short last one.
    for (std::size_t x = 0; x < rowBytes; x += 16)
        StoreBytes(out + x, MixSixteen(first, last, work, x, scale, offset), rowBytes - x);
}

// As above with 32 bytes; the unpack and pack instructions work within each 128-bit half, so
// the bytes come out in order. Pairs is the number of pairs of work rows, or 0 for a number
// known only at run time.
template <int Pairs>
EXPORTING_AVX2 void MixRowAvx2(const HeightPlan& plan, const std::uint8_t* work,
                               std::size_t rowBytes, std::size_t row, std::uint8_t* out)
{
    const __m256 scale = _mm256_set1_ps(plan.divisors[row].scale);
    const __m256 offset = _mm256_set1_ps(plan.divisors[row].offset);
    const __m256i zero = _mm256_setzero_si256();
    const HeightPlan::Pair* first = plan.pairs.data() + plan.begin[row];
    const HeightPlan::Pair* last = plan.pairs.data() + plan.begin[row + 1];
    // A fixed Pairs lets the inner loop have a constant trip count; 0 falls back to the run-time
    // count.
    const std::size_t count = Pairs ? std::size_t(Pairs) : std::size_t(last - first);
    std::size_t x = 0;
    // The 32-byte step runs while more than 16 bytes remain. Example: 90 bytes take a full store
    // at 0 and 32 and a 26-byte partial store at 64. 48 bytes take one full store, then 16 bytes
    // through MixSixteen.
    for (; x + 16 < rowBytes; x += 32) {
        __m256i sums0 = zero;
        __m256i sums1 = zero;
        __m256i sums2 = zero;
        __m256i sums3 = zero;
        for (std::size_t p = 0; p < count; ++p) {
            const HeightPlan::Pair* pair = first + p;
            const __m256i a =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(work + pair->first + x));
            const __m256i b =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(work + pair->second + x));
            const __m256i weights = _mm256_set1_epi32(pair->weights);
            const __m256i low = _mm256_unpacklo_epi8(a, b);
            const __m256i high = _mm256_unpackhi_epi8(a, b);
            sums0 = _mm256_add_epi32(sums0,
                                     _mm256_madd_epi16(_mm256_unpacklo_epi8(low, zero), weights));
            sums1 = _mm256_add_epi32(sums1,
                                     _mm256_madd_epi16(_mm256_unpackhi_epi8(low, zero), weights));
            sums2 = _mm256_add_epi32(sums2,
                                     _mm256_madd_epi16(_mm256_unpacklo_epi8(high, zero), weights));
            sums3 = _mm256_add_epi32(sums3,
                                     _mm256_madd_epi16(_mm256_unpackhi_epi8(high, zero), weights));
        }
        const __m256i bytes = _mm256_packus_epi16(
            _mm256_packs_epi32(Divide(sums0, scale, offset), Divide(sums1, scale, offset)),
            _mm256_packs_epi32(Divide(sums2, scale, offset), Divide(sums3, scale, offset)));
        if (x + 32 <= rowBytes) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), bytes);
        } else {
            alignas(32) std::uint8_t tail[32];
            _mm256_store_si256(reinterpret_cast<__m256i*>(tail), bytes);
            std::memcpy(out + x, tail, rowBytes - x);
        }
    }
    // A last piece of at most 16 bytes takes half the work with 16-byte vectors.
    if (x < rowBytes)
        StoreBytes(out + x,
                   MixSixteen(first, last, work, x, _mm256_castps256_ps128(scale),
                              _mm256_castps256_ps128(offset)),
                   rowBytes - x);
}

#endif

} // namespace

HeightPlan PlanHeightPass(const WindowWeights& windows, int sourceHeight, int workWidth,
                          bool wholePicture)
{
    // Every row first gets its total, its packability and, when packed, its contributors in source
    // rows after reflection.
    HeightPlan plan;
    const auto rows = std::size_t(windows.count());
    plan.divisors.resize(rows);
    plan.totals.resize(rows);
    plan.packed.resize(rows);
    plan.kept.resize(rows);
    plan.needed.resize(rows);
    // The contributors of the packed rows, one row after the other.
    std::vector<TContributor> contributors;
    contributors.reserve(windows.values.size());
    std::vector<std::size_t> rowBegin;
    rowBegin.reserve(rows + 1);
    rowBegin.push_back(0);
    int needed = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int32_t* weights = windows.weights(int(i));
        const std::size_t size = windows.size(int(i));
        plan.totals[i] = WrappedTotal(weights, size);
        plan.packed[i] = Packable(weights, size, plan.divisors[i]);
        // lowest starts at the int maximum, so an exact row, which collects no contributors,
        // cannot lower kept. needed is a running maximum, so needed[i] also covers every earlier
        // row.
        int lowest = std::numeric_limits<int>::max();
        if (plan.packed[i]) {
            for (std::size_t k = 0; k < size; ++k) {
                if (weights[k] == 0)
                    continue;
                const std::int32_t y =
                    ReflectPosition(windows.first[i] + std::int64_t(k), sourceHeight);
                contributors.push_back({weights[k], y});
                lowest = std::min(lowest, y);
                needed = std::max(needed, y);
            }
        } else {
            plan.exact.push_back(std::int32_t(i));
        }
        plan.kept[i] = lowest;
        plan.needed[i] = needed;
        rowBegin.push_back(contributors.size());
    }
    // Going backwards makes kept[i] the minimum over row i and all later rows. Each packed row
    // asks for needed - kept + 2 slots; with kept 4 and needed 7 that is 5. The band is never
    // below 1.
    int band = 1;
    for (std::size_t i = rows; i-- > 0;) {
        if (i + 1 < rows)
            plan.kept[i] = std::min(plan.kept[i], plan.kept[i + 1]);
        if (plan.packed[i])
            band = std::max(band, plan.needed[i] - plan.kept[i] + 2);
    }
    // An exact row reads whole columns from work row 0, so it needs every source row in its own
    // slot, as does a whole-picture request.
    plan.band = wholePicture || !plan.exact.empty() ? sourceHeight : std::min(band, sourceHeight);

    // Byte offset of each work row's slot, y % band rows.
    const std::ptrdiff_t pitch = WorkRows::pitchFor(workWidth);
    std::vector<std::ptrdiff_t> slot(static_cast<std::size_t>(sourceHeight));
    // slot[y] is (y % band) * pitch, reached by adding pitch and wrapping to 0 at band * pitch.
    // With band 3 the slots run 0, P, 2P, 0, P. slot[0] is 0 from the vector's value
    // initialisation.
    for (std::size_t y = 1; y < slot.size(); ++y)
        slot[y] = slot[y - 1] + pitch == plan.band * pitch ? 0 : slot[y - 1] + pitch;
    plan.begin.reserve(rows + 1);
    plan.begin.push_back(0);
    // About half as many pairs as contributors, plus room for one odd contributor per row.
    plan.pairs.reserve(contributors.size() / 2 + rows);
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t k = rowBegin[i]; k < rowBegin[i + 1]; k += 2) {
            const TContributor& a = contributors[k];
            // An odd last contributor is paired with itself at weight 0.
            const bool single = k + 1 == rowBegin[i + 1];
            const TContributor& b = single ? a : contributors[k + 1];
            const std::int32_t second = single ? 0 : b.Weight;
            // The first weight is masked to 16 bits so that a negative value does not fill the
            // high half. Example: first -16 and second 256 give 0x0100FFF0.
            plan.pairs.push_back(
                {slot[std::size_t(a.Pixel)], slot[std::size_t(b.Pixel)],
                 std::int32_t((std::uint32_t(a.Weight) & 0xFFFF) | (std::uint32_t(second) << 16))});
        }
        plan.begin.push_back(plan.pairs.size());
    }
    return plan;
}

HeightPass::HeightPass(const HeightPlan& plan, const TContributorList& list, InstructionSet set)
    : plan_(plan), list_(list), set_(Usable(set))
{
}

void HeightPass::mixRow(int i, const WorkRows& work, Bitmap& target) const
{
    // A target row has three bytes per pixel, and out points at its start.
    const std::size_t rowBytes = 3 * std::size_t(target.width());
    const auto row = std::size_t(i);
    std::uint8_t* out = target.pixel(0, i);
#if defined(EXPORTING_X86)
    if (set_ == InstructionSet::Avx2) {
        // The row's pair count goes through WithTapCount<6>, whose lambda argument carries the
        // count used as Pairs.
        WithTapCount<6>(plan_.begin[row + 1] - plan_.begin[row], [&](auto pairs) {
            MixRowAvx2<decltype(pairs)::value>(plan_, work.data(), rowBytes, row, out);
        });
        return;
    }
    if (set_ == InstructionSet::Sse2)
        return MixRowSse2(plan_, work.data(), rowBytes, row, out);
#endif
    MixRowPortable(plan_, work.data(), rowBytes, row, out);
}

void HeightPass::mixExactRows(const WorkRows& work, Bitmap& target) const
{
    if (plan_.exact.empty())
        return;
    // Columns form the outer loop, so each work column is loaded once for every exact row. Each
    // row's three mixed bytes are then copied into the target.
    for (int x = 0; x < target.width(); ++x) {
        LoadChannels(work.capacity(), work.pitch(), work.row(0) + 3 * std::size_t(x));
        for (const std::int32_t i : plan_.exact) {
            const TContributorEntry& entry = list_[std::size_t(i)];
            const std::array<std::uint8_t, 3> pixel = MixContributors(entry.N, entry.Contributors);
            std::memcpy(target.pixel(x, i), pixel.data(), 3);
        }
    }
}

} // namespace exporting::detail
