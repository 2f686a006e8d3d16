/*
 * Holds the helpers that both filter passes share. Packable and WrappedTotal classify and total
 * one entry's weights. WorkRows owns the padded ring of intermediate rows, which the first pass
 * writes and the second pass reads.
 */
#include "export/Passes.h"

#include <cstring>
#include <limits>
#include <new>

namespace exporting::detail {

namespace {

constexpr std::int64_t LargestPackedTotal = 4096;

} // namespace

WorkRows::WorkRows(int width, int capacity) : capacity_(capacity), pitch_(pitchFor(width))
{
    // Checks pitch times capacity for size_t overflow before allocating, and throws bad_alloc
    // instead of allocating a wrapped size.
    if (capacity > 0 &&
        std::size_t(pitch_) > std::numeric_limits<std::size_t>::max() / std::size_t(capacity))
        throw std::bad_alloc();
    bytes_.reset(new std::uint8_t[std::size_t(pitch_) * std::size_t(capacity)]);
    // The first pass writes every pixel; the padding is read by the second pass's wide loads.
    const std::size_t pixelBytes = 3 * std::size_t(width);
    for (int y = 0; y < capacity; ++y)
        std::memset(row(y) + pixelBytes, 0, std::size_t(pitch_) - pixelBytes);
}

std::ptrdiff_t WorkRows::pitchFor(int width)
{
    // Three bytes per pixel plus four spare bytes, rounded up to 32. For example, width 10 needs
    // 34 bytes, which pads to 64.
    return static_cast<std::ptrdiff_t>((3 * std::size_t(width) + 4 + 31) / 32 * 32);
}

bool Packable(const std::int32_t* weights, std::size_t count, Divisor& divisor)
{
    std::int64_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (weights[k] < std::numeric_limits<std::int16_t>::min() ||
            weights[k] > std::numeric_limits<std::int16_t>::max())
            return false;
        total += weights[k];
    }
    // A zero total cannot be divided by. Beyond 4096, the float divisor's error no longer stays
    // inside the offset's margin.
    if (total == 0 || total > LargestPackedTotal || total < -LargestPackedTotal)
        return false;
    divisor.scale = 1.0f / static_cast<float>(total);
    divisor.offset = 0.5f / static_cast<float>(total < 0 ? -total : total);
    return true;
}

std::uint32_t WrappedTotal(const std::int32_t* weights, std::size_t count)
{
    std::uint32_t total = 0;
    for (std::size_t k = 0; k < count; ++k)
        total += static_cast<std::uint32_t>(weights[k]);
    return total;
}

} // namespace exporting::detail
