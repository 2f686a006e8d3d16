/*
 * Joins the display's texts and its active symbols into one spoken sentence.
 */
#include "MeterDescription.h"

#include <QStringList>

namespace meter {

QString meterDescription(const QString& reading, const QString& unit,
                         drawing::Annunciators annunciators)
{
    QStringList shown;
    // Runs of whitespace collapse, and trimming drops the joining space when one side is empty: ""
    // and "Volt" give "Volt", and both empty give nothing.
    const QString texts = (reading.simplified() + QLatin1Char(' ') + unit.simplified()).trimmed();
    if (!texts.isEmpty())
        shown << texts;
    // Symbols follow AnnunciatorTable's order.
    for (const drawing::AnnunciatorSymbol& symbol : drawing::AnnunciatorTable) {
        if (annunciators.testFlag(symbol.flag))
            shown << QString::fromUtf8(symbol.label);
    }
    if (shown.isEmpty())
        return QStringLiteral("Multimeter zeigt nichts an");
    return QStringLiteral("Multimeter zeigt ") + shown.join(QStringLiteral(", "));
}

} // namespace meter
