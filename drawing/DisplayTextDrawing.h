#pragma once

#include "drawing/MeterScene.h"

#include <QPainterPath>

namespace drawing {

// The text as outlines, placed in its box as the window's static text places it
// (one line at the top, left or right aligned) and cut off at the box.
QPainterPath displayTextPath(const DisplayText& text);

} // namespace drawing
