#pragma once

#include "drawing/MeterScene.h"
#include "drawing/MeterState.h"

#include <QImage>
#include <future>

class QPainter;

namespace drawing {

// The 1:1 picture (101 × 197) of the meter in the state, as the window shows it at 100 %: the
// body and knob pictures over the background, the reading and the unit text set as the window's
// static texts set them. A transparent background leaves the pixels around the casing clear.
// Throws platform::Error when the knob's picture is missing.
QImage pixelPicture(const MeterState& state);

// The knob picture of a range (an index of RangeTable, or -1 for the initial one), its key colour
// made transparent. Throws platform::Error "Resource <name> not found." when it is missing.
QImage knobPicture(int range);

// What the vector drawing draws for the state.
MeterScene sceneFor(const MeterState& state);

// The picture of the state at `scale` times the 1:1 size: at 1 the 1:1 picture, above 1 the
// vector drawing, sharp and printing as large as the 1:1 picture.
QImage meterPicture(const MeterState& state, double scale);

// Paints the meter for a screen: into (0, 0) to (101, 197) of a painter whose device has the
// given pixel ratio, keeping what it drew for the next paint of the same state and ratio.
class MeterPainter {
public:
    // Starts drawing the body for that ratio on another thread (above 1 only).
    void prepare(qreal ratio);
    void paint(QPainter& painter, const MeterState& state, qreal ratio);

private:
    const QImage& picture(const MeterState& state, qreal ratio);

    std::future<QImage> bodyAhead_;
    qreal bodyRatio_ = 0;
    QImage body_;
    QImage picture_;
    MeterState drawnState_;
    qreal drawnRatio_ = 0;
};

} // namespace drawing
