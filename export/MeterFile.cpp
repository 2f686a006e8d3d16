/*
 * Encodes a meter state as a file. Vector formats go to the drawing code; raster formats use
 * either the copy picture or a scaled render.
 */
#include "MeterFile.h"

#include "DrawnPng.h"
#include "MeterExport.h"
#include "PictureFile.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"
#include "drawing/VectorFiles.h"
#include "platform/Error.h"

#include <stdexcept>

namespace exporting {

QByteArray encodeMeterFile(const drawing::MeterState& state, const QByteArray& format, double scale)
{
    try {
        if (format == "SVG")
            return drawing::meterSvg(state);
        if (format == "PDF")
            return drawing::meterPdf(state);
    } catch (const std::runtime_error& error) {
        // Rewraps the drawing code's runtime errors so that callers only have to catch
        // platform::Error.
        throw platform::Error(QString::fromUtf8(error.what()));
    }
    if (scale == 1.0)
        return encodePicture(copyPicture(state), format);
    const QImage picture = drawing::renderMeter(drawing::sceneFor(state), scale);
    // Scaled PNGs take the encodeDrawnPng route; every other raster format uses the plain writer.
    return format == "PNG" ? encodeDrawnPng(picture) : encodePicture(picture, format);
}

} // namespace exporting
