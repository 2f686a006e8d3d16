#pragma once

#include "Annunciators.h"

#include <QPainterPath>
#include <QRect>

class QPainter;

namespace drawing {

// The pixels the symbol covers at 1:1, letters and sign together.
QRect annunciatorPixelBox(const AnnunciatorSymbol& symbol);

// The chosen symbols pixel by pixel, for the 1:1 picture: one painter unit is one pixel.
void drawAnnunciatorPixels(QPainter& painter, Annunciators annunciators);

// The chosen symbols as outlines in the 1:1 picture's coordinates (pixel (x, y) covers x to
// x + 1), for every other size: each one fills the place its pixels have at 1:1.
QPainterPath annunciatorPath(Annunciators annunciators);

} // namespace drawing
