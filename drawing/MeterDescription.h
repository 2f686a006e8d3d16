#pragma once

#include "drawing/MeterState.h"

#include <QString>

namespace drawing {

// What a screen reader says about the meter picture, and what a file's title says of it: the
// reading and the unit text as the display shows them, then its symbols, for example
// "Multimeter zeigt 12.5 Volt, AC, HOLD", in the language in use.
QString meterDescription(const MeterState& state);

} // namespace drawing
