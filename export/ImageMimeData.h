#pragma once

#include <QImage>
#include <QMimeData>

namespace exporting {

// A picture for the clipboard or a drag, offered to other programs as PNG, then BMP,
// and nothing lossy. Qt's own image type would make Qt offer every format it can
// write, JPEG among them; Qt programs read the PNG just as well, and this program
// still gets the image itself back from imageData().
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
