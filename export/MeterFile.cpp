#include "MeterFile.h"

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
            return drawing::meterSvg(drawing::sceneFor(state));
        if (format == "PDF")
            return drawing::meterPdf(drawing::sceneFor(state));
    } catch (const std::runtime_error& error) {
        throw platform::Error(QString::fromUtf8(error.what()));
    }
    if (scale == 1.0)
        return encodePicture(copyPicture(state), format);
    // Zlib's fastest level: a large picture is written several times faster, for a
    // file a fifth larger.
    constexpr int FastPng = 80;
    return encodePicture(drawing::renderMeter(drawing::sceneFor(state), scale), format, FastPng);
}

} // namespace exporting
