#pragma once

#include <QImage>
#include <QMimeData>

namespace exporting {

// A clipboard or drag picture in the formats the system's programs take (platform/System.h): PNG,
// then BMP on Linux, where Qt's own image type would also offer JPEG and other lossy formats; a
// device-independent bitmap and PNG on Windows. imageData() still gives this program the image.
class ImageMimeData : public QMimeData {
    Q_OBJECT

public:
    explicit ImageMimeData(const QImage& picture);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QImage picture_;
};

} // namespace exporting
