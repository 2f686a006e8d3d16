#pragma once

#include "drawing/MeterScene.h"

#include <QByteArray>
#include <QImage>

namespace exporting {

// The meter drawing encoded as a file: PNG or BMP at `scale` times the 1:1 size,
// or SVG or PDF (for which the scale does not matter).
// Throws platform::Error when the picture cannot be encoded.
QByteArray EncodeMeterDrawing(const drawing::MeterScene& scene, const QByteArray& format,
                              double scale);

// The 1:1 picture with the body's see-through outline made transparent.
QImage WithSeeThroughOutline(const QImage& picture);

} // namespace exporting
