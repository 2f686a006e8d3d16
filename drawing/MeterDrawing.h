#pragma once

#include "drawing/MeterScene.h"

#include <QImage>
#include <future>

class QPainter;

namespace drawing {

// The picture's size at scale 1, in pixels.
inline constexpr int MeterWidth = 101;
inline constexpr int MeterHeight = 197;

// Draws the meter into the rectangle (0, 0) to (101, 197) of the painter's
// coordinates, where one unit is one pixel of the 1:1 picture. Everything is
// geometry: text is filled as outlines.
void drawMeter(QPainter& painter, const MeterScene& scene);

// The picture's size in pixels at the scale.
QSize meterPixelSize(double scale);

// The meter drawn at the scale, antialiased. Opaque (RGB32) when the background
// is, else ARGB32 with the background left see-through. Its resolution is
// 96 × scale dpi, so that it prints as large as the 1:1 picture.
QImage renderMeter(const MeterScene& scene, double scale);

// The same over a body that renderBody() drew beforehand at the same scale: the
// body never changes, so a window can draw it once, even ahead of time.
QImage renderMeter(const MeterScene& scene, double scale, const QImage& body);

// The meter body alone at the scale, see-through around it and without the knob
// and the texts (premultiplied ARGB). Safe to call from any thread.
QImage renderBody(double scale);

// The same, drawn on another thread while the caller goes on.
std::future<QImage> renderBodyAhead(double scale);

} // namespace drawing
