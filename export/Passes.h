#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// What the two filter passes share. They work on packed copies of the contributor lists, and
// every destination pixel is the same as MixContributors gives: the sums wrap modulo 2^32 in any
// order, and the division is replaced by a multiplication that is exact for the totals it is
// used with. Entries that the fast code cannot take (a total of 0 or beyond +-4096, a weight
// beyond 16 bits) are mixed with LoadChannels and MixContributors; their TContributorList
// entries are the only ones built.
namespace exporting::detail {

// How the channel sums of one destination pixel become bytes: value = sum * scale + offset,
// clamped to 0..255 and cut. scale = 1 / total and offset = 0.5 / |total| in single precision.
// Then value's integer part equals the truncating division for |total| <= 4096 (the rounding
// errors stay below 5e-5, the offset keeps every quotient at least 0.5 / |total| away from the
// next integer), and the clamp takes care of sums whose quotient lies outside 0..255.
struct Divisor {
    float scale = 0;
    float offset = 0;
};

// Whether an entry can be mixed by the packed code, and its divisor.
bool Packable(const std::int32_t* weights, std::size_t count, Divisor& divisor);
// The weights' sum, wrapped to 32 bits.
std::uint32_t WrappedTotal(const std::int32_t* weights, std::size_t count);

// The rows of the picture between the passes (the target's width, the source's height) that the
// second pass still needs: a ring in which work row y lives in slot y % capacity. With a
// capacity of the source's height it is the whole picture. Rows are padded so that 32-byte reads
// and writes of up to 4 bytes past the last pixel stay inside the row.
class WorkRows {
public:
    WorkRows(int width, int capacity);

    static std::ptrdiff_t pitchFor(int width);

    int capacity() const { return capacity_; }
    std::ptrdiff_t pitch() const { return pitch_; }
    // Byte offset of work row y's slot.
    std::ptrdiff_t offset(int y) const { return (y % capacity_) * pitch_; }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::uint8_t* row(int y) { return bytes_.get() + offset(y); }
    const std::uint8_t* row(int y) const { return bytes_.get() + offset(y); }

private:
    int capacity_;
    std::ptrdiff_t pitch_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

// Calls body(std::integral_constant<int, count>{}) when 1 <= count <= Largest, so that the loops
// over a small number of taps are compiled for that number, and body(std::integral_constant<int,
// 0>{}) for any other count, which the body then takes from its data at run time.
template <int Largest, class Body> void WithTapCount(std::size_t count, Body&& body)
{
    const bool fixed = [&]<int... K>(std::integer_sequence<int, K...>)
    {
        return ((count == K + 1 && (body(std::integral_constant<int, K + 1>{}), true)) || ...);
    }
    (std::make_integer_sequence<int, Largest>{});
    if (!fixed)
        body(std::integral_constant<int, 0>{});
}

} // namespace exporting::detail
