#pragma once

#include "drawing/MeterScene.h"

namespace meter {

class TForm1;

// What the meter window shows in its picture, for the vector drawing: the knob
// of the range last loaded, both display texts with their fonts and boxes, and
// the background rectangle's colour.
drawing::MeterScene FormScene(const TForm1& form);

} // namespace meter
