/*
 * Adapts the shared pixel font to the artwork canvas, setting each lit pixel in the given colour.
 */
#include "PixelFont.h"

#include "drawing/PixelFont.h"

namespace artwork {

int textWidth(std::u32string_view text)
{
    return drawing::pixelTextWidth(text);
}

void drawText(Canvas& canvas, int x, int y, std::u32string_view text, Rgb colour)
{
    drawing::forEachTextPixel(text, x, y, [&](int px, int py) { canvas.set(px, py, colour); });
}

} // namespace artwork
