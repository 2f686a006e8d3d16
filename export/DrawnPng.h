#pragma once

#include <QByteArray>
#include <QImage>

namespace exporting {

// A drawn picture (RGB32 or ARGB32, any size) as PNG: RGB or RGBA with 8 bits per
// channel, its resolution as a pHYs chunk, rows unfiltered and compressed at zlib's
// default level as they are written. The drawing's flat areas repeat whole stretches
// of rows, which deflate finds best without a filter: smaller and faster than the
// adaptive filters. Throws platform::Error when the picture cannot be encoded.
QByteArray encodeDrawnPng(const QImage& picture);

} // namespace exporting
