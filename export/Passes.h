#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// What both filter passes share. Results equal MixContributors' bit for bit (sums wrap modulo 2^32,
// the division is an exact multiplication); only entries the fast code cannot take (total 0 or
// beyond +-4096, weights over 16 bits) are built as TContributorList, for MixContributors.
namespace exporting::detail {

// Channel sums to bytes as sum * scale + offset, clamped to 0..255 and truncated, with float scale
// = 1 / total and offset = 0.5 / |total|: for |total| <= 4096 the rounding error (< 5e-5) stays
// inside the offset's margin, so this equals the truncating division.
struct Divisor {
    float scale = 0;
    float offset = 0;
};

// Whether an entry can be mixed by the packed code, and its divisor.
bool Packable(const std::int32_t* weights, std::size_t count, Divisor& divisor);
// The weights' sum, wrapped to 32 bits.
std::uint32_t WrappedTotal(const std::int32_t* weights, std::size_t count);

// The rows between the passes (target width, source height) the second pass still needs, as a ring
// with row y in slot y % capacity. Rows are padded so that 32-byte reads and writes of up to 4
// bytes past the last pixel stay inside the row.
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

// Calls body(std::integral_constant<int, count>{}) for 1 <= count <= Largest, so that small tap
// loops compile for their count, and with a count of 0 otherwise, read from the data at run time.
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
