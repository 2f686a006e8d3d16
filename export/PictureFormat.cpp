/*
 * Maps a path's extension, compared without regard to case, to a format name. For example,
 * "Photo.PNG" gives "PNG", and an unknown or missing extension gives an empty array.
 */
#include "PictureFormat.h"

#include <QFileInfo>

namespace exporting {

QByteArray pictureFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "PNG";
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    if (suffix == QLatin1String("svg"))
        return "SVG";
    if (suffix == QLatin1String("pdf"))
        return "PDF";
    return {};
}

bool isVectorFormat(const QByteArray& format)
{
    return format == "SVG" || format == "PDF";
}

} // namespace exporting
