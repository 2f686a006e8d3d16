/*
 * Checks exporting::encodeDrawnPng. The output must start with the PNG signature and decode back
 * to the same pixels and resolution, for both opaque and alpha pictures. Premultiplied input must
 * come back as the same premultiplied values after decoding, and a null image throws
 * platform::Error.
 */
#include "export/DrawnPng.h"
#include "platform/Error.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Flat areas, a hard edge and every level of every channel, as drawn pictures have them.
QImage testPicture(QImage::Format format)
{
    // The left 150 columns share one colour and the rest vary, giving a hard edge at x = 150. For
    // the alpha format, (x·7 + y) % 256 steps through every alpha level.
    QImage picture(301, 97, format);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = format == QImage::Format_RGB32 ? 255 : (x * 7 + y) % 256;
            picture.setPixel(x, y,
                             x < 150 ? qRgba(255, 0, 255, alpha)
                                     : qRgba(x % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    }
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    return picture;
}

TEST(DrawnPng, DecodesToTheSamePixelsAndResolution)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const QImage picture = testPicture(format);
        const QByteArray png = exporting::encodeDrawnPng(picture);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage decoded = QImage::fromData(png, "PNG");
        // An opaque RGB32 picture must decode without an alpha channel, and an ARGB32 picture with
        // one.
        ASSERT_EQ(decoded.hasAlphaChannel(), picture.hasAlphaChannel()) << format;
        // The decoded image is converted back to the source format so that the comparison is
        // exact.
        EXPECT_EQ(decoded.convertToFormat(format), picture) << format;
        EXPECT_EQ(decoded.dotsPerMeterX(), 11811);
        EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
    }
    // Premultiplied pixels are written as the colours they stand for.
    const QImage premultiplied =
        testPicture(QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Decoding and converting back to premultiplied must reproduce the premultiplied input
    // exactly.
    EXPECT_EQ(QImage::fromData(exporting::encodeDrawnPng(premultiplied), "PNG")
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              premultiplied);
}

TEST(DrawnPng, NoPictureIsAnError)
{
    EXPECT_THROW(exporting::encodeDrawnPng(QImage()), platform::Error);
}

} // namespace
