#pragma once

#include <functional>
#include <string_view>

namespace drawing {

// Hand-set glyphs five pixels high, for the printing on the meter's face and the display's
// symbols: at this size drawn type would blur, single pixels read cleanly at 1:1.
inline constexpr int PixelFontHeight = 5;

// Width in pixels of the text, one pixel between glyphs.
// Throws std::invalid_argument on a character without a glyph.
int pixelTextWidth(std::u32string_view text);

// Calls plot(x, y) for every inked pixel of the text whose top-left corner is at (left, top).
// Throws std::invalid_argument on a character without a glyph.
void forEachTextPixel(std::u32string_view text, int left, int top,
                      const std::function<void(int x, int y)>& plot);

} // namespace drawing
