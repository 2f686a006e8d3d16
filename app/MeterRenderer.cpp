/*
 * Turns a render request into file bytes and delivers them. renderMeterFile picks the encoding
 * from the output name and draws; writeMeterFile takes those bytes with the same request and
 * either saves them to the named file or streams them to standard output, turning every failure
 * into message text.
 */
#include "MeterRenderer.h"

#include "StandardOutput.h"

#include "export/MeterFile.h"
#include "export/PictureFile.h"
#include "platform/Error.h"

namespace app {

QByteArray renderMeterFile(const RenderRequest& request)
{
    // Standard output has no file name to judge a format by, so "-" always means PNG.
    const QByteArray format = request.output == QLatin1String("-")
                                  ? QByteArray("PNG")
                                  : exporting::pictureFormatFor(request.output);
    return exporting::encodeMeterFile(request.meter, format, request.scale);
}

QString writeMeterFile(const QByteArray& bytes, const RenderRequest& request)
{
    try {
        if (request.output != QLatin1String("-")) {
            exporting::saveEncodedFile(bytes, request.output);
            return {};
        }
        const QString error = writeStandardOutput(bytes);
        if (!error.isEmpty())
            return QStringLiteral("cannot write to standard output: %1").arg(error);
    } catch (const platform::Error& error) {
        return error.message();
    }
    return {};
}

} // namespace app
