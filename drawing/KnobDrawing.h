#pragma once

class QPainter;

namespace drawing {

// The round switch knob over the body's knob box, its pointer bar turned to the
// range's direction. `range` is an index of the range table, or -1 for the knob
// the window starts with (at Volt, with a brighter tip).
void drawKnob(QPainter& painter, int range);

} // namespace drawing
