#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

namespace drawing {

// One range of the meter: its entry in the range list (German, in the language in use where it
// is shown), its knob picture's name as asked for (without regard to case) and as stored, the
// pointer's direction in degrees counter-clockwise from 3 o'clock, and the label printed at that
// position of the dial, whose text five pixels high has its top-left corner at (labelLeft,
// labelTop) of the 1:1 picture.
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
    {QT_TRANSLATE_NOOP("Quorvel", "Off"), "off", "OFF", 180, U"OFF", 9, 95},
    {QT_TRANSLATE_NOOP("Quorvel", "mV"), "mV", "MV", 150, U"mV", 15, 81},
    {QT_TRANSLATE_NOOP("Quorvel", "Volt"), "volt", "VOLT", 120, U"V\u2393", 24, 71},
    {QT_TRANSLATE_NOOP("Quorvel", "mA"), "mA", "MA", 90, U"mA", 46, 67},
    {QT_TRANSLATE_NOOP("Quorvel", "Ampere"), "ampere", "AMPERE", 60, U"A\u2393", 68, 72},
    {QT_TRANSLATE_NOOP("Quorvel", "kOhm"), "kOhm", "KOHM", 30, U"k\u03a9", 77, 86},
    {QT_TRANSLATE_NOOP("Quorvel", "Ohm"), "ohm", "OHM", 0, U"\u03a9", 81, 99},
    {QT_TRANSLATE_NOOP("Quorvel", "Durchgang"), "pips", "PIPS", -30, U"\U0001F50A", 77, 113},
}};

// The range whose knob the window shows before any range is picked, with a brighter tip.
inline constexpr int InitialKnobRange = 2;

} // namespace drawing
