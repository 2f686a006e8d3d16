#pragma once

#include <QRect>

namespace drawing {

// The family of the display's seven-segment typeface, which the program carries.
inline constexpr char DigitFontFamily[] = "DS-Digital";

struct DisplayFont {
    const char* family;
    int pixelSize;
    bool bold;
};

// Where the display sets a text, in 1:1 picture pixels: one line at the top of its box, left or
// right aligned, cut off at the box.
struct DisplaySlot {
    QRect box;
    DisplayFont font;
    bool rightAligned;
};

inline constexpr DisplaySlot ReadingSlot{{24, 18, 58, 20}, {DigitFontFamily, 24, true}, false};
inline constexpr DisplaySlot UnitSlot{{24, 44, 57, 10}, {"Arial", 9, false}, true};

// Where the 1:1 picture lies in the meter window's client area.
inline constexpr QPoint PictureOrigin{16, 16};

} // namespace drawing
