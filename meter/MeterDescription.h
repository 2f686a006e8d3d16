#pragma once

#include <QString>

namespace meter {

// What a screen reader says about the meter picture: the reading and the unit text as the
// display shows them, for example "Multimeter zeigt 12.5 Volt".
QString meterDescription(const QString& reading, const QString& unit);

} // namespace meter
