#include "MeterDescription.h"

namespace drawing {

QString meterDescription(const QString& reading, const QString& unit)
{
    const QString shown = (reading.simplified() + QLatin1Char(' ') + unit.simplified()).trimmed();
    if (shown.isEmpty())
        return QStringLiteral("Multimeter zeigt nichts an");
    return QStringLiteral("Multimeter zeigt ") + shown;
}

} // namespace drawing
