// The copy on the Windows clipboard: a device-independent bitmap of the picture, and PNG
// under the registered name "PNG" beside it, as Windows programs look for them.
#include "export/ImageMimeData.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <windows.h>

namespace {

// Copies the clipboard's bytes in the given format: it opens the clipboard with no owner window,
// locks the global memory handle and copies GlobalSize bytes. It returns an empty array when the
// clipboard cannot be opened or holds no such format.
QByteArray clipboardBytes(UINT format)
{
    QByteArray bytes;
    if (!OpenClipboard(nullptr))
        return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* locked = GlobalLock(data)) {
            bytes = QByteArray(static_cast<const char*>(locked), int(GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

TEST(ClipboardOnWindows, TheCopyIsABitmapWithPngBesideIt)
{
    QImage picture(101, 197, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 255));
    // The single off-colour pixel at (3, 5) makes the comparison below catch a flipped or shifted
    // picture, which a plain fill would not.
    picture.setPixel(3, 5, qRgb(1, 2, 3));
    // The clipboard takes ownership of the mime data. Both formats are then read back through the
    // Win32 API rather than through Qt.
    QGuiApplication::clipboard()->setMimeData(new exporting::ImageMimeData(picture));

    const UINT png = RegisterClipboardFormatW(L"PNG");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_TRUE(IsClipboardFormatAvailable(png));

    const QByteArray dib = clipboardBytes(CF_DIB);
    ASSERT_GE(dib.size(), qsizetype(sizeof(BITMAPINFOHEADER)));
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.constData());
    EXPECT_EQ(header->biWidth, 101);
    // A DIB whose rows run top-down has a negative height, so only the magnitude is checked.
    EXPECT_EQ(std::abs(header->biHeight), 197);

    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(clipboardBytes(png), "PNG"));
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32), picture);
}

} // namespace
