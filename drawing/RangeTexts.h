#pragma once

#include <QString>
#include <QStringList>

namespace drawing {

// The entry text of RangeTable[index] in the language in use.
QString rangeEntryText(int index);

// Every entry text in the language in use, in table order.
QStringList rangeEntryTexts();

// The index of the range whose entry text, in any language the program speaks, is `text`
// (without regard to case); -1 when none is.
int rangeIndexOfEntryText(const QString& text);

} // namespace drawing
