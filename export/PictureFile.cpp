/*
 * Encodes pictures into memory with Qt's image writer and saves bytes through QSaveFile, so a
 * failed save leaves any old file in place. pictureMimeData pairs the image data with such a saved
 * file for drags. Failures are reported as platform::Error, and saveError puts the path in front
 * of the reason.
 */
#include "PictureFile.h"

#include "ImageMimeData.h"
#include "platform/Error.h"
#include "platform/System.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>

namespace exporting {

QByteArray encodePicture(const QImage& picture, const QByteArray& format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw platform::Error(writer.errorString());
    return bytes;
}

namespace {

platform::Error saveError(const QString& path, const QString& reason)
{
    return platform::Error(QStringLiteral("Cannot save file \"%1\". %2").arg(path, reason));
}

} // namespace

void savePictureFile(const QImage& picture, const QString& path)
{
    const QByteArray format = pictureFormatFor(path);
    // SVG and PDF come from the meter drawing, not from a raster picture, so only PNG and BMP get
    // past this check.
    if (format.isEmpty() || isVectorFormat(format))
        throw saveError(path, QStringLiteral("Only .png and .bmp files can be written"));
    QByteArray bytes;
    try {
        bytes = encodePicture(picture, format);
    } catch (const platform::Error& error) {
        throw saveError(path, error.message());
    }
    saveEncodedFile(bytes, path);
}

void saveEncodedFile(const QByteArray& bytes, const QString& path)
{
    const auto failed = [&](const QString& reason) { return saveError(path, reason); };

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed(file.errorString());
    // cancelWriting discards the partly written temporary file, so the target stays as it was.
    const auto cancelled = [&](const QString& reason) {
        file.cancelWriting();
        return failed(reason);
    };
    if (const QString error = platform::writeAndSync(file, bytes); !error.isEmpty())
        throw cancelled(error);
    // commit moves the finished temporary file over the target; only at this point is the old file
    // replaced.
    if (!file.commit())
        throw failed(file.errorString());
}

QMimeData* pictureMimeData(const QImage& picture, const QString& folder, const QString& fileName)
{
    auto* data = new ImageMimeData(picture);
    if (folder.isEmpty())
        return data;
    const QString path = QDir(folder).filePath(fileName);
    // A failed save only drops the file URL; the drag still carries the image for programs that
    // take images.
    try {
        savePictureFile(picture, path);
        data->setUrls({QUrl::fromLocalFile(path)});
    } catch (const platform::Error&) {
        // Programs that take images still get the picture itself.
    }
    return data;
}

} // namespace exporting
