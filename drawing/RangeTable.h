#pragma once

#include <array>
#include <string_view>

namespace drawing {

// One range of the meter: its entry in the range list, its knob picture's name as asked for
// (without regard to case) and as stored, the pointer's direction in degrees counter-clockwise
// from 3 o'clock, and the label printed at that position of the dial, whose text five pixels
// high has its top-left corner at (labelLeft, labelTop) of the 1:1 picture.
struct Range {
    const char* entryText;
    const char* resourceName;
    const char* pictureName;
    int pointerDegrees;
    std::u32string_view dialLabel;
    int labelLeft;
    int labelTop;
};

// Every range, in the order of the list. A range is one row here: the window's list, the knob
// pictures that the artwork generator draws, the vector drawing, quorvel-render's arguments and
// help and the manual page all follow it.
inline constexpr std::array<Range, 8> RangeTable{{
    {"Off", "off", "OFF", 180, U"OFF", 9, 95},
    {"mV", "mV", "MV", 150, U"mV", 15, 81},
    {"Volt", "volt", "VOLT", 120, U"V\u2393", 24, 71},
    {"mA", "mA", "MA", 90, U"mA", 46, 67},
    {"Ampere", "ampere", "AMPERE", 60, U"A\u2393", 68, 72},
    {"kOhm", "kOhm", "KOHM", 30, U"k\u03a9", 77, 86},
    {"Ohm", "ohm", "OHM", 0, U"\u03a9", 81, 99},
    {"Durchgang", "pips", "PIPS", -30, U"\U0001F50A", 77, 113},
}};

// The range whose knob the window shows before any range is picked, with a brighter tip.
inline constexpr int InitialKnobRange = 2;

} // namespace drawing
