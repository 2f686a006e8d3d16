#pragma once

#include "export/Filters.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace exporting {

// One source pixel's share in one destination pixel.
struct TContributor {
    std::int32_t Weight; // in units of 1/256, never 0
    std::int32_t Pixel;  // position along the line, inside the picture
};

using TContributors = std::vector<TContributor>;

// All that one destination position needs: entries 0 .. N - 1 in increasing window position.
struct TContributorEntry {
    std::int32_t N = 0;
    TContributors Contributors;
};

// One entry per destination column (first pass) or destination row (second pass).
using TContributorList = std::vector<TContributorEntry>;

// The scale factor of one direction: (m - 1) / (n - 1), or m / n when either length is 1.
// Both lengths must be at least 1.
float ScaleFactor(int sourceLength, int destinationLength);

// The pixel that window position j reads in a line of n >= 1 pixels: the left edge mirrors without
// repeating the edge pixel (-1 reads 1), the right one repeating it (n reads n - 1), and positions
// farther out continue that line of period 2n - 1.
inline std::int32_t ReflectPosition(std::int64_t j, std::int32_t n)
{
    if (j >= 0 && j < n)
        return static_cast<std::int32_t>(j);
    if (j < 0 && j > -n)
        return static_cast<std::int32_t>(-j);
    if (j >= n && j < 2 * std::int64_t{n})
        return static_cast<std::int32_t>(2 * std::int64_t{n} - 1 - j);
    const std::int64_t period = 2 * std::int64_t{n} - 1;
    std::int64_t q = j % period;
    if (q < 0)
        q += period;
    return static_cast<std::int32_t>(q < n ? q : period - q);
}

// The weights of every destination position by window position, before reflection: entry i
// holds the weights of positions first[i], first[i] + 1, ..., zeros inside the run included;
// zeros before its first and after its last non-zero weight are left out.
struct WindowWeights {
    std::vector<std::int64_t> first;
    std::vector<std::size_t> offsets; // entry i is values[offsets[i]] .. values[offsets[i + 1] - 1]
    std::vector<std::int32_t> values;

    int count() const { return static_cast<int>(first.size()); }
    std::size_t size(int i) const { return offsets[i + 1] - offsets[i]; }
    const std::int32_t* weights(int i) const { return values.data() + offsets[i]; }
    // The first m entries: those of the same scale, radius and filter with fewer positions.
    WindowWeights prefix(int m) const;
};

// Works out the kernel weights of m destination positions with scale s. The radius must be
// finite and not negative.
WindowWeights ComputeWindowWeights(int m, float s, const Filter& filter, float radius);

// Drops the zero weights of entry i and brings its positions into the line of n pixels.
TContributorEntry EntryFrom(const WindowWeights& windows, int n, int i);

namespace detail {
// The whole contributor list of one direction (source length n, destination length m, scale s).
TContributorList BuildContributors(int n, int m, float s, const Filter& filter, float radius);
} // namespace detail

} // namespace exporting
