#pragma once

#include "app/RenderRequest.h"

#include <QByteArray>
#include <QString>

namespace app {

// The file the request asks for, encoded in its output's format: at 1:1 exactly the picture the
// window's copy button makes, scaled and in SVG or PDF from the vector drawing.
// Throws platform::Error when it cannot be drawn or encoded.
QByteArray renderMeterFile(const RenderRequest& request);

// Writes the file where the request says; a file is replaced only once it has
// been written whole. Returns an error text, empty on success.
QString writeMeterFile(const QByteArray& bytes, const RenderRequest& request);

} // namespace app
