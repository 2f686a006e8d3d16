#pragma once

#include "drawing/BodyLayout.h"
#include "tools/artwork/Canvas.h"

#include <string_view>

namespace artwork {

// The printing on the meter's face, in the pixel font of drawing/PixelFont.h.
using drawing::layout::AcDcSign;
using drawing::layout::LoudspeakerSign;

// Width in pixels of the text, one pixel between glyphs.
int textWidth(std::u32string_view text);

// Draws the text with its top-left corner at (x, y). Throws on a character without a glyph.
void drawText(Canvas& canvas, int x, int y, std::u32string_view text, Rgb colour);

} // namespace artwork
