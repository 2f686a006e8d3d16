#pragma once

#include <QByteArray>

namespace drawing {

// Registers `font` with the application when it holds the display's face; another family is
// not left behind. Returns whether the face is now registered.
bool registerDigitFace(const QByteArray& font);

// Registers the program's own copy of the display's typeface, touching no file.
void registerEmbeddedDigitFont();

} // namespace drawing
