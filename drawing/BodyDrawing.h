#pragma once

#include <QPainterPath>

class QPainter;

namespace drawing {

// The outline of the casing with its four rounded corners, in the picture's
// pixels (pixel (x, y) covers x to x + 1 and y to y + 1). Its corners are fitted
// so that the pixels it leaves wholly outside are the body's see-through outline.
QPainterPath casingOutline();

// The meter body without the knob: casing, face, display, printing, sockets, plugs
// and leads, over whatever the painter holds. Safe to call from several threads.
void drawBody(QPainter& painter);

} // namespace drawing
