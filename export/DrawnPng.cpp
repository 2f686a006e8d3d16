/*
 * Encodes a drawn QImage into an in-memory PNG with libpng. encodeDrawnPng first brings the
 * picture to 32-bit RGB32 or ARGB32 rows, then encode sets up a write struct whose output callback
 * appends to an Output's byte array and whose error callback copies libpng's message into that
 * Output and long-jumps back to the setjmp in encode. encode reports any failure as false, and
 * encodeDrawnPng turns that into a platform::Error carrying the kept message, or "out of memory"
 * when none was kept. Warnings are dropped.
 */
#include "DrawnPng.h"

#include "platform/Error.h"

#include <csetjmp>
#include <png.h>

namespace exporting {

namespace {

struct Output {
    QByteArray bytes;
    // The last libpng error message, cut to fit. It stays empty when encoding fails before libpng
    // reports anything.
    char error[200] = "";
};

void append(png_structp png, png_bytep data, size_t size)
{
    static_cast<Output*>(png_get_io_ptr(png))
        ->bytes.append(reinterpret_cast<char*>(data), qsizetype(size));
}

void flush(png_structp) {}

void keepError(png_structp png, png_const_charp message)
{
    auto* output = static_cast<Output*>(png_get_error_ptr(png));
    qstrncpy(output->error, message, sizeof output->error);
    // Control goes back to the setjmp in encode, so keepError never returns to libpng.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Only plain data lives across the setjmp, as libpng's error return asks.
bool encode(const QImage& picture, Output& output)
{
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, keepError, ignoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives a non-zero value when keepError jumps back here; both structs are then freed
    // and the failure reported.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const bool alpha = picture.hasAlphaChannel();
    png_set_write_fn(png, &output, append, flush);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()),
                 png_uint_32(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // Rows as they lie in memory: 0xAARRGGBB, little-endian, so blue first.
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, picture.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray encodeDrawnPng(const QImage& picture)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are handed over as BGRA bytes");
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // A conversion that fails gives a null image, which is reported below with the "out of memory"
    // text because no libpng message exists yet.
    const QImage rows = picture.format() == format ? picture : picture.convertToFormat(format);
    Output output;
    if (rows.isNull() || !encode(rows, output))
        throw platform::Error(
            QStringLiteral("Cannot encode the picture as PNG: %1")
                .arg(QString::fromUtf8(output.error[0] ? output.error : "out of memory")));
    return output.bytes;
}

} // namespace exporting
