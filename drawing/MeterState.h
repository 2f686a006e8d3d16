#pragma once

#include "drawing/Annunciators.h"

#include <QColor>
#include <QString>

namespace drawing {

// The sizes of the copied picture, as the window offers them.
enum class PictureSize { Full, ThreeQuarters, Half };

// What stands around the meter: the window's two colours, or nothing (files only).
enum class Background { White, Pink, Transparent };

// Everything the meter shows and how its picture is copied: the one value that the window's
// handlers and quorvel-render's arguments set, and that every picture is painted from.
struct MeterState {
    QString reading = QStringLiteral("0.0000");
    // The text under the reading: the range list's text, whatever was typed there.
    QString unit = QStringLiteral("Volt");
    // The range whose knob picture shows, an index of RangeTable; -1 for the picture the window
    // starts with, which stays until a range is picked.
    int knob = -1;
    PictureSize size = PictureSize::Full;
    Background background = Background::White;
    // The colour that the 75 % and 50 % copies paint their clean-up pixels with: that of the
    // background button checked when the copy is made, white while neither is.
    Background cleanupBackground = Background::White;
    // The symbols the display shows beside the reading; not saved, like the reading.
    Annunciators annunciators;

    bool operator==(const MeterState&) const = default;
};

// The colour painted around the meter; transparent for Background::Transparent.
QColor backgroundColour(Background background);

} // namespace drawing
