#include "MeterDescription.h"

#include <QStringList>

namespace drawing {

QString meterDescription(const MeterState& state)
{
    QStringList shown;
    const QString texts =
        (state.reading.simplified() + QLatin1Char(' ') + state.unit.simplified()).trimmed();
    if (!texts.isEmpty())
        shown << texts;
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable) {
        if (state.annunciators.testFlag(symbol.flag))
            shown << QString::fromUtf8(symbol.label);
    }
    if (shown.isEmpty())
        return QStringLiteral("Multimeter zeigt nichts an");
    return QStringLiteral("Multimeter zeigt ") + shown.join(QStringLiteral(", "));
}

} // namespace drawing
