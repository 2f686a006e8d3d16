#pragma once

#include <QByteArray>
#include <QString>

namespace meter {

// The user's temporary folder as file-system bytes, so any name works: non-empty TEMP, else
// non-empty TMPDIR, else /tmp, taken as it is (a trailing slash stays).
QByteArray TemporaryFolderName();

// Where the display's typeface is kept: the temporary folder followed by "/DS-DIGI.TTF".
QByteArray DigitFontFileName();

// The same path as text, for showing it to the user.
QString DigitFontFilePath();

} // namespace meter
