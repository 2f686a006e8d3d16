#pragma once

#include "drawing/BodyLayout.h"
#include "tools/artwork/Canvas.h"

#include <string_view>

namespace artwork {

// Hand-set glyphs, five pixels high, for the printing on the meter's face: at
// this size drawn type would blur, single pixels read cleanly at 1:1.
using drawing::layout::AcDcSign;
using drawing::layout::LoudspeakerSign;

// Width in pixels of the text, one pixel between glyphs.
int textWidth(std::u32string_view text);

// Draws the text with its top-left corner at (x, y). Throws on a character without a glyph.
void drawText(Canvas& canvas, int x, int y, std::u32string_view text, Rgb colour);

} // namespace artwork
