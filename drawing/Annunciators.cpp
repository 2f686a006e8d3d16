/*
 * Turns lists of annunciator names into flag sets and back by walking AnnunciatorTable in its
 * order. parseAnnunciators matches each name against the table without regard to case. On the
 * first unknown name it returns no symbols and an error that quotes the name and lists the
 * choices. annunciatorNames writes the chosen flags back in table order, and annunciatorChoices
 * joins every name for messages.
 */
#include "Annunciators.h"

#include <QStringList>
#include <algorithm>

namespace drawing {
namespace {

// The name for a one-line message: control characters as \xHH.
QString printable(QStringView name)
{
    QString text;
    for (const QChar c : name) {
        // Escapes characters below 0x20 and DEL, so a tab becomes \x09 and the error stays on one
        // line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

} // namespace

AnnunciatorList parseAnnunciators(QStringView list)
{
    AnnunciatorList result;
    for (QStringView name : list.split(QLatin1Char(','))) {
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        const auto* symbol =
            std::find_if(AnnunciatorTable.begin(), AnnunciatorTable.end(), [&](const auto& s) {
                return name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0;
            });
        if (symbol == AnnunciatorTable.end()) {
            result.error = QStringLiteral("unknown annunciator \"%1\" (%2)")
                               .arg(printable(name), annunciatorChoices());
            // Drops the flags gathered from the names before this one, so a refused list chooses
            // none.
            result.annunciators = {};
            return result;
        }
        result.annunciators |= symbol->flag;
    }
    return result;
}

QString annunciatorNames(Annunciators annunciators)
{
    QStringList names;
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable) {
        if (annunciators.testFlag(symbol.flag))
            names << QLatin1String(symbol.name);
    }
    return names.join(QLatin1Char(','));
}

QString annunciatorChoices()
{
    QStringList names;
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable)
        names << QLatin1String(symbol.name);
    // takeLast needs a non-empty list. The table holds eight entries, so "battery" is the one that
    // follows "or".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace drawing
