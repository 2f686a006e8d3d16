#pragma once

#include <QString>

namespace meter {

// Registers the display's typeface before the display first draws, from the file `Datei` names in
// the temporary folder (our copy written there when missing, registered silently when the file is
// unusable); nothing is ever removed. Throws platform::Error "Cannot create file "<path>".
// <reason>" when the missing file cannot be written, and then registers nothing.
void InstallDigitFont(QString& Datei);

} // namespace meter
