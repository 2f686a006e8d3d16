#pragma once

#include "FilledShapes.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace drawing {

// The shapes as a one-page PDF of `pixels` (the drawing's coordinates from (0, 0), at 96 dpi),
// so 0.75 pt a pixel and nothing stretched. Colours are plain DeviceRGB operators and
// gradients are shadings, each resource written directly in the page's resources: documents
// that take the page in as a picture (LibreOffice) keep those and drop named colour spaces
// and patterns. Throws std::runtime_error for a brush it cannot hold.
QByteArray writePdf(const std::vector<FilledShape>& shapes, QSizeF pixels, const QString& title);

} // namespace drawing
