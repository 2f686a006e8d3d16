#include "ImageMimeData.h"

#include <QBuffer>
#include <QImageWriter>

namespace exporting {
namespace {

const QString QtImageType = QStringLiteral("application/x-qt-image");

// The offered types, best first, with the format that encodes each.
const std::pair<QString, const char*> EncodedTypes[] = {
    {QStringLiteral("image/png"), "PNG"},
    {QStringLiteral("image/bmp"), "BMP"},
};

} // namespace

ImageMimeData::ImageMimeData(const QImage& picture) : picture_(picture) {}

QStringList ImageMimeData::formats() const
{
    QStringList all;
    for (const auto& [type, format] : EncodedTypes)
        all.append(type);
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
    for (const auto& [offered, format] : EncodedTypes) {
        if (mimeType != offered)
            continue;
        // Encoded only when another program asks for it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(picture_);
        return bytes;
    }
    return QMimeData::retrieveData(mimeType, type);
}

} // namespace exporting
