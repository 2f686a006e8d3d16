#pragma once

#include "FilledShapes.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace drawing {

// What an SVG file shows and how large it is.
struct SvgPage {
    QRectF viewBox;     // in the drawing's coordinates
    QSizeF millimetres; // its size on paper
    QString title;      // <title> and <desc>
};

// The shapes as an SVG file of plain paths and gradients, with no fonts and no
// pictures. Throws std::runtime_error for a brush it cannot hold.
QByteArray writeSvg(const std::vector<FilledShape>& shapes, const SvgPage& page);

} // namespace drawing
