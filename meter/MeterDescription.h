#pragma once

#include "drawing/Annunciators.h"

#include <QString>

namespace meter {

// What a screen reader says about the meter picture: the reading and the unit text as the
// display shows them, then its symbols, for example "Multimeter zeigt 12.5 Volt, AC, HOLD".
QString meterDescription(const QString& reading, const QString& unit,
                         drawing::Annunciators annunciators = {});

} // namespace meter
