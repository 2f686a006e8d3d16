#pragma once

#include <span>

namespace exporting {

// A rectangle of pixels, both ends of each range included.
struct PixelArea {
    int left, right, top, bottom;
};

// Pixels around the body that a resampled copy repaints in the plain background colour (top rows,
// outer columns, corner stair-steps, the strip by the probe leads), in painting order.
struct CleanupSet {
    int width;
    int height;
    std::span<const PixelArea> areas;
};

const CleanupSet& Cleanup75();
const CleanupSet& Cleanup50();

} // namespace exporting
