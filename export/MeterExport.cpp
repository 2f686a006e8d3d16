/*
 * Makes and hands out the copy button's picture. copyPicture renders the 1:1 picture and, for a
 * smaller size, passes it to shrinkAndCleanUp. That function resamples the picture through Bitmap
 * and then repaints the clean-up set's areas. putOnClipboard gives the result to the clipboard
 * inside an ImageMimeData.
 */
#include "MeterExport.h"

#include "drawing/MeterPainter.h"
#include "export/BitmapImage.h"
#include "export/ImageMimeData.h"
#include "export/Resampler.h"
#include "platform/Error.h"

#include <QClipboard>
#include <QGuiApplication>

namespace exporting {

QImage copyPicture(const drawing::MeterState& state)
{
    using drawing::PictureSize;
    const QImage picture = drawing::pixelPicture(state);
    if (state.size == PictureSize::Full)
        return picture;
    const QRgb paint = backgroundColour(state.cleanupBackground).rgb();
    return shrinkAndCleanUp(
        picture, state.size == PictureSize::ThreeQuarters ? Cleanup75() : Cleanup50(), paint);
}

QImage shrinkAndCleanUp(const QImage& picture, const CleanupSet& set, QRgb paint)
{
    Bitmap bitmap = ToBitmap(picture);
    StretchBitmap(set.width, set.height, FilterNumber::Lanczos3, 0, bitmap);
    QImage result = ToImage(bitmap);
    for (const PixelArea& area : set.areas) {
        // Area bounds are inclusive on both ends, so left == right paints one column.
        for (int x = area.left; x <= area.right; ++x) {
            for (int y = area.top; y <= area.bottom; ++y)
                result.setPixel(x, y, paint);
        }
    }
    return result;
}

void putOnClipboard(const QImage& picture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw platform::Error(QStringLiteral("Cannot open clipboard"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    clipboard->setMimeData(new ImageMimeData(picture));
    // On X11 the copy is only pasteable while we own the selection.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard())
        throw platform::Error(QStringLiteral("Cannot open clipboard"));
}

} // namespace exporting
