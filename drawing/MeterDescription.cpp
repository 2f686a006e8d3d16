#include "MeterDescription.h"

namespace drawing {

QString meterDescription(const MeterState& state)
{
    const QString shown =
        (state.reading.simplified() + QLatin1Char(' ') + state.unit.simplified()).trimmed();
    if (shown.isEmpty())
        return QStringLiteral("Multimeter zeigt nichts an");
    return QStringLiteral("Multimeter zeigt ") + shown;
}

} // namespace drawing
