#pragma once

#include <QByteArray>
#include <QString>

namespace meter {

// The user's temporary folder as file-system bytes, so any name works (platform/System.h): on
// POSIX non-empty TEMP, else non-empty TMPDIR, else /tmp; on Windows TEMP. Taken as it is (a
// trailing separator stays).
QByteArray TemporaryFolderName();

// Where the display's typeface is kept: the temporary folder followed by "/DS-DIGI.TTF"
// ("\\DS-DIGI.TTF" on Windows).
QByteArray DigitFontFileName();

// The same path as text, for showing it to the user.
QString DigitFontFilePath();

} // namespace meter
