#pragma once

#include "RenderRequest.h"

#include <QImage>

namespace app {

// The meter picture for the request, drawn by the meter window's own code: at 1:1
// exactly as its copy button makes it, scaled from the window's vector drawing.
// The window is never shown.
QImage RenderMeterPicture(const RenderRequest& request);

// The file the request asks for, encoded in its output's format.
// Throws platform::Error when it cannot be encoded.
QByteArray RenderMeterFile(const RenderRequest& request);

// Writes the file where the request says; a file is replaced only once it has
// been written whole. Returns an error text, empty on success.
QString WriteMeterFile(const QByteArray& bytes, const RenderRequest& request);

} // namespace app
