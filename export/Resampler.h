#pragma once

#include "export/Bitmap.h"
#include "export/Filters.h"

namespace exporting {

// Resizes the bitmap in place, rows first; radius 0 means the filter's default, radii count pixels
// of the coarser grid. On std::invalid_argument (bad size, filter or radius) or std::bad_alloc the
// picture is kept. Size 0 gives an empty bitmap, an empty source a white one.
void StretchBitmap(int newWidth, int newHeight, FilterNumber filter, float radius, Bitmap& bitmap);

// Resamples source into target at target's size, the radius used as given; they may be the same
// bitmap. No-op if either is empty. Throws std::invalid_argument for a negative or non-finite
// radius; after std::bad_alloc the target may be partly written.
void DoStretch(const Filter& filter, float radius, const Bitmap& source, Bitmap& target);

namespace detail {
enum class InstructionSet;
// DoStretch with the given instructions.
void DoStretch(const Filter& filter, float radius, const Bitmap& source, Bitmap& target,
               InstructionSet set);
} // namespace detail

} // namespace exporting
