#pragma once

#include "drawing/BodyLayout.h"

#include <QPainterPath>
#include <string_view>

namespace drawing {

// The printing on the meter's face as outlines: capitals five pixels high in a
// narrow bold sans-serif face, the AC/DC and loudspeaker signs drawn as shapes.
// (left, top) is the text's top-left pixel, as the layout gives it.
QPainterPath printedText(std::u32string_view text, double left, double top);
QPainterPath printedText(const layout::Label& label);

// The text's width in pixels.
double printedTextWidth(std::u32string_view text);

} // namespace drawing
