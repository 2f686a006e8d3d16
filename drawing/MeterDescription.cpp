#include "MeterDescription.h"

#include "platform/Language.h"

namespace drawing {

QString meterDescription(const MeterState& state)
{
    const QString shown =
        (state.reading.simplified() + QLatin1Char(' ') + state.unit.simplified()).trimmed();
    if (shown.isEmpty())
        return platform::translated(QT_TRANSLATE_NOOP("Quorvel", "Multimeter zeigt nichts an"));
    return platform::translated(QT_TRANSLATE_NOOP("Quorvel", "Multimeter zeigt %1")).arg(shown);
}

} // namespace drawing
