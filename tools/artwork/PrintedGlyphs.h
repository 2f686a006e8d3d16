#pragma once

#include <QByteArray>

namespace artwork {

// The outlines and advances of every letter printed on the meter's face, as the C++ header
// resources/PrintedGlyphs.h, so that the drawing needs no font when it runs.
QByteArray printedGlyphsHeader();

} // namespace artwork
