#pragma once

#include <QString>

namespace meter {

// The family that the display asks for.
inline constexpr char kDigitFontFamily[] = "DS-Digital";

// Registers the display's typeface before the display first draws, from the file `Datei` names in
// the temporary folder (our copy written there when missing, registered silently when the file is
// unusable); nothing is ever removed. Throws platform::Error "Cannot create file "<path>".
// <reason>" when the missing file cannot be written, and then registers nothing.
void InstallDigitFont(QString& Datei);

// Registers the program's own copy of the typeface, touching no file; for
// programs that draw the meter without installing anything.
void RegisterEmbeddedDigitFont();

} // namespace meter
