#pragma once

#include <QString>

namespace drawing {

// What the meter picture shows, as a screen reader and the vector files name it: the reading and
// the unit text as the display shows them, for example "Multimeter zeigt 12.5 Volt".
QString meterDescription(const QString& reading, const QString& unit);

} // namespace drawing
