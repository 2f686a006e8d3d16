#pragma once

#include <array>

namespace meter {

// One range: its selector entry, its knob picture's name as asked for (case-insensitive) and as
// stored, and the pointer's direction in degrees counter-clockwise from 3 o'clock.
struct Range {
    const char* entryText;
    const char* resourceName;
    const char* pictureName;
    int pointerDegrees;
};

inline constexpr std::array<Range, 8> RangeTable{{
    {"Off", "off", "OFF", 180},
    {"mV", "mV", "MV", 150},
    {"Volt", "volt", "VOLT", 120},
    {"mA", "mA", "MA", 90},
    {"Ampere", "ampere", "AMPERE", 60},
    {"kOhm", "kOhm", "KOHM", 30},
    {"Ohm", "ohm", "OHM", 0},
    {"Durchgang", "pips", "PIPS", -30},
}};

} // namespace meter
