#pragma once

#include <QByteArray>
#include <QString>

namespace exporting {

// The picture format a file name asks for by its extension: "PNG", "BMP", the
// vector formats "SVG" and "PDF", or empty.
QByteArray pictureFormatFor(const QString& path);

// Whether the format is a vector format, which the meter drawing writes itself.
bool isVectorFormat(const QByteArray& format);

} // namespace exporting
