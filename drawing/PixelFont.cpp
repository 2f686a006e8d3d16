/*
 * Draws short texts in a hand-set bitmap font: each glyph is five rows of '#' (inked) and '.'
 * (blank), of its own width, found by a linear search of a fixed table. pixelTextWidth and
 * forEachTextPixel step across the text the same way, glyph width plus one blank column, so the
 * width one returns is exactly the span the other plots. A character outside the table makes both
 * throw.
 */
#include "PixelFont.h"

#include "BodyLayout.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace drawing {
namespace {

using layout::AcDcSign;
using layout::LoudspeakerSign;

struct Glyph {
    char32_t character;
    std::array<std::string_view, PixelFontHeight> rows;
};

// All rows of a glyph must have the same length, since both functions below take the glyph's width
// from row 0; 'I' is one column wide, the loudspeaker sign seven.
constexpr std::array<Glyph, 24> Glyphs{{
    {U'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {U'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {U'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {U'C', {".##", "#..", "#..", "#..", ".##"}},
    {U'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {U'E', {"###", "#..", "##.", "#..", "###"}},
    {U'F', {"###", "#..", "##.", "#..", "#.."}},
    {U'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {U'I', {"#", "#", "#", "#", "#"}},
    {U'L', {"#..", "#..", "#..", "#..", "###"}},
    {U'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {U'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {U'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {U'Q', {".#.", "#.#", "#.#", "#.#", ".##"}},
    {U'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {U'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {U'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {U'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {U'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {U'k', {"#..", "#..", "#.#", "##.", "#.#"}},
    {U'm', {".....", ".....", "####.", "#.#.#", "#.#.#"}},
    {U'\u03a9', {".###.", "#...#", "#...#", ".#.#.", "##.##"}},
    {AcDcSign, {".#...", "#.#.#", "...#.", ".....", "#####"}},
    {LoudspeakerSign, {"..#.#..", ".##..#.", "###..#.", ".##..#.", "..#.#.."}},
}};

const Glyph& glyphFor(char32_t c)
{
    for (const Glyph& glyph : Glyphs) {
        if (glyph.character == c)
            return glyph;
    }
    // The missing character is named by its code point with at least four hex digits: 'Z' gives
    // U+005A.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    throw std::invalid_argument(std::string("no pixel glyph for the character ") + code);
}

} // namespace

int pixelTextWidth(std::u32string_view text)
{
    int width = 0;
    for (char32_t c : text)
        width += int(glyphFor(c).rows[0].size()) + 1;
    // The last glyph has no gap after it: "mA" is (5 + 1) + (3 + 1) = 10, less 1 gives 9; empty
    // text stays 0.
    return width > 0 ? width - 1 : 0;
}

void forEachTextPixel(std::u32string_view text, int left, int top,
                      const std::function<void(int x, int y)>& plot)
{
    int x = left;
    for (char32_t c : text) {
        const Glyph& glyph = glyphFor(c);
        for (int row = 0; row < PixelFontHeight; ++row) {
            for (size_t column = 0; column < glyph.rows[row].size(); ++column) {
                if (glyph.rows[row][column] == '#')
                    plot(x + int(column), top + row);
            }
        }
        x += int(glyph.rows[0].size()) + 1;
    }
}

} // namespace drawing
