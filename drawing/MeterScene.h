#pragma once

#include "Annunciators.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace drawing {

// A text on the meter's display: what it says and how the window sets it.
struct DisplayText {
    QString text;
    QFont font;
    QColor colour = Qt::black;
    QRectF box; // in the picture's pixels; the text is clipped to it
    bool rightAligned = false;

    bool operator==(const DisplayText&) const = default;
};

// Everything that decides how the meter picture looks.
struct MeterScene {
    // The knob's range index 0 to 7, or -1 for the picture the window starts with.
    int knob = -1;
    DisplayText reading;
    DisplayText unit;
    // Shows outside the casing; transparent leaves it see-through.
    QColor background = Qt::white;
    // The symbols shown beside the reading.
    Annunciators annunciators;

    bool operator==(const MeterScene&) const = default;
};

} // namespace drawing
