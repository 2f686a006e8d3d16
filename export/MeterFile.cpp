#include "MeterFile.h"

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
    // Zlib's fastest level: a large picture is written several times faster, for a
    // file a fifth larger.
    constexpr int FastPng = 80;
    return encodePicture(drawing::renderMeter(scene, scale), format, FastPng);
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
