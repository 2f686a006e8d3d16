#include "MeterFile.h"

#include "DrawnPng.h"
#include "PictureFile.h"
#include "drawing/MeterDrawing.h"
#include "drawing/VectorFiles.h"
#include "platform/Error.h"
#include "resources/BodyGeometry.h"

#include <stdexcept>

namespace exporting {

QByteArray EncodeMeterDrawing(const drawing::MeterScene& scene, const QByteArray& format,
                              double scale)
{
    try {
        if (format == "SVG")
            return drawing::meterSvg(scene);
        if (format == "PDF")
            return drawing::meterPdf(scene);
    } catch (const std::runtime_error& error) {
        throw platform::Error(QString::fromUtf8(error.what()));
    }
    const QImage picture = drawing::renderMeter(scene, scale);
    return format == "PNG" ? EncodeDrawnPng(picture) : encodePicture(picture, format);
}

QImage WithSeeThroughOutline(const QImage& picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (resources::IsOutlinePixel(x, y))
                result.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return result;
}

} // namespace exporting
