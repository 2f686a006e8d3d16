/*
 * Puts the reading and the unit into one entry, and each set annunciator's translated label after
 * it, joined with commas into a translated sentence. When both texts are blank and no symbol is
 * set, a separate translated sentence saying the meter shows nothing is returned.
 */
#include "MeterDescription.h"

#include "platform/Language.h"

#include <QStringList>

namespace drawing {

QString meterDescription(const MeterState& state)
{
    QStringList shown;
    // Trimming removes the joining space when one text is blank. For example, reading "" and unit
    // " Volt " give "Volt".
    const QString texts =
        (state.reading.simplified() + QLatin1Char(' ') + state.unit.simplified()).trimmed();
    if (!texts.isEmpty())
        shown << texts;
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable) {
        if (state.annunciators.testFlag(symbol.flag))
            shown << platform::translated(symbol.label);
    }
    if (shown.isEmpty())
        return platform::translated(QT_TRANSLATE_NOOP("Quorvel", "Multimeter zeigt nichts an"));
    return platform::translated(QT_TRANSLATE_NOOP("Quorvel", "Multimeter zeigt %1"))
        .arg(shown.join(QStringLiteral(", ")));
}

} // namespace drawing
