/*
 * Turns RangeTable's entry texts into translated strings and maps a typed text back to its row by
 * comparing it, without regard to case, against every translation of each entry; the first
 * matching row in table order wins.
 */
#include "RangeTexts.h"

#include "RangeTable.h"
#include "platform/Language.h"

namespace drawing {

QString rangeEntryText(int index)
{
    return platform::translated(RangeTable[std::size_t(index)].entryText);
}

QStringList rangeEntryTexts()
{
    QStringList texts;
    for (int index = 0; index < int(RangeTable.size()); ++index)
        texts << rangeEntryText(index);
    return texts;
}

int rangeIndexOfEntryText(const QString& text)
{
    for (int index = 0; index < int(RangeTable.size()); ++index) {
        for (const QString& entry :
             platform::inEveryLanguage(RangeTable[std::size_t(index)].entryText)) {
            if (text.compare(entry, Qt::CaseInsensitive) == 0)
                return index;
        }
    }
    return -1;
}

} // namespace drawing
