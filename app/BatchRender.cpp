#include "BatchRender.h"

#include "MeterRenderer.h"
#include "platform/Error.h"

namespace app {

QString WriteBatch(const std::vector<BatchPicture>& pictures)
{
    for (const BatchPicture& picture : pictures) {
        QString error;
        try {
            error = WriteMeterFile(RenderMeterFile(picture.request), picture.request);
        } catch (const platform::Error& failure) {
            error = failure.message();
        }
        if (!error.isEmpty())
            return QStringLiteral("line %1: %2").arg(picture.line).arg(error);
    }
    return {};
}

} // namespace app
