#include "BatchRender.h"

#include "MeterRenderer.h"
#include "platform/Error.h"

namespace app {

// Windows has no fork, so the pictures are drawn one after the other in this process. Qt keeps
// glyph metrics from one picture to the next, so after a few pictures a reading's text may sit
// 1/64 pixel away from where a single call puts it; the POSIX version avoids that by drawing
// each picture in a fresh child (BatchRender.cpp).
QString writeBatch(const std::vector<BatchPicture>& pictures)
{
    for (const BatchPicture& picture : pictures) {
        QString error;
        try {
            error = writeMeterFile(renderMeterFile(picture.request), picture.request);
        } catch (const platform::Error& fault) {
            error = platform::errorBoxText(fault.message());
        } catch (const std::exception& fault) {
            error = platform::errorBoxText(QString::fromLocal8Bit(fault.what()));
        }
        if (!error.isEmpty())
            return QStringLiteral("line %1: %2").arg(picture.line).arg(error);
    }
    return {};
}

} // namespace app
