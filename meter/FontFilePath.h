#pragma once

#include <QByteArray>
#include <QString>

namespace meter {

// The user's temporary folder as the file system names it: TEMP when it is set
// and not empty, otherwise TMPDIR when it is set and not empty, otherwise /tmp.
// The value is taken as it is: a trailing slash stays. File names are bytes,
// so a folder whose name is not valid in the locale's encoding still works.
QByteArray TemporaryFolderName();

// Where the display's typeface is kept: the temporary folder followed by "/DS-DIGI.TTF".
QByteArray DigitFontFileName();

// The same path as text, for showing it to the user.
QString DigitFontFilePath();

} // namespace meter
