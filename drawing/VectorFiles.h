#pragma once

#include "drawing/MeterState.h"

#include <QByteArray>

namespace drawing {

// The meter at the 1:1 picture's physical size (101 × 197 px at 96 dpi), texts as outlines so it
// looks the same without our fonts; transparency is kept. Both are titled with what the meter
// shows. Throw std::runtime_error when the drawing holds what the file cannot.
QByteArray meterSvg(const MeterState& state);
QByteArray meterPdf(const MeterState& state);

// The program's scalable icon: the meter as it starts, with an empty display,
// upright in the middle of a see-through square.
QByteArray meterIconSvg();

} // namespace drawing
