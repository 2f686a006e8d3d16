#include "PictureFile.h"

#include "ImageMimeData.h"
#include "platform/Error.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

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

    // Written straight to the descriptor, so that every write's error is ours to see.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed(file.errorString());
    const auto cancelled = [&](const QString& reason) {
        file.cancelWriting();
        return failed(reason);
    };
    if (!platform::writeAll(file.handle(), {bytes.constData(), size_t(bytes.size())}))
        throw cancelled(qt_error_string(errno));
    // QSaveFile ignores the result of its own sync, but a full disk or quota on a network
    // file system may only show there. EINVAL: the file cannot be synced at all.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        throw cancelled(qt_error_string(errno));
    if (!file.commit())
        throw failed(file.errorString());
}

QMimeData* pictureMimeData(const QImage& picture, const QString& folder, const QString& fileName)
{
    auto* data = new ImageMimeData(picture);
    if (folder.isEmpty())
        return data;
    const QString path = QDir(folder).filePath(fileName);
    try {
        savePictureFile(picture, path);
        data->setUrls({QUrl::fromLocalFile(path)});
    } catch (const platform::Error&) {
        // Programs that take images still get the picture itself.
    }
    return data;
}

} // namespace exporting
