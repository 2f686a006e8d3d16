/*
 * Holds one QImage as clipboard data and encodes it only on request. formats lists the platform's
 * clipboard picture MIME types ahead of QMimeData's own, and hasFormat also accepts Qt's image
 * type. retrieveData returns the image itself for Qt's type, encodes it with QImageWriter for a
 * listed format that has an encoding, and otherwise defers to QMimeData.
 */
#include "ImageMimeData.h"

#include "platform/System.h"

#include <QBuffer>
#include <QImageWriter>

namespace exporting {
namespace {

const QString QtImageType = QStringLiteral("application/x-qt-image");

} // namespace

ImageMimeData::ImageMimeData(const QImage& picture) : picture_(picture) {}

QStringList ImageMimeData::formats() const
{
    QStringList all;
    for (const platform::PictureFormat& format : platform::clipboardPictureFormats())
        all.append(format.mimeType);
    return all + QMimeData::formats();
}

bool ImageMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == QtImageType || formats().contains(mimeType);
}

QVariant ImageMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (mimeType == QtImageType)
        return picture_;
    for (const platform::PictureFormat& format : platform::clipboardPictureFormats()) {
        // A listed format without an encoding falls through to QMimeData.
        if (mimeType != format.mimeType || !format.encoding)
            continue;
        // Encoded only when another program asks for it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format.encoding).write(picture_);
        return bytes;
    }
    return QMimeData::retrieveData(mimeType, type);
}

} // namespace exporting
