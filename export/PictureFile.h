#pragma once

#include "export/PictureFormat.h"

#include <QImage>
#include <QString>

class QMimeData;

namespace exporting {

// The picture encoded as "PNG" or "BMP" with the writer's `quality` (for PNG, 100 stores without
// compression and -1 is zlib's usual level). Throws platform::Error on failure.
QByteArray encodePicture(const QImage& picture, const QByteArray& format, int quality = -1);

// Writes the picture as PNG or BMP, as `path`'s extension says, replacing the file only once it is
// fully written and synced. Throws platform::Error "Cannot save file "<path>". <reason>", leaving
// the old file untouched and no partial file.
void savePictureFile(const QImage& picture, const QString& path);

// Writes an encoded file to `path` the same safe way, with the same errors.
void saveEncodedFile(const QByteArray& bytes, const QString& path);

// The picture for a drag to another program: the image itself, and a PNG file
// `fileName` in `folder` for programs that take files (none when `folder` is empty).
QMimeData* pictureMimeData(const QImage& picture, const QString& folder, const QString& fileName);

} // namespace exporting
