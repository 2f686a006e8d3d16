/*
 * Makes sure the font file exists by writing it only when missing, then reads back its bytes
 * through the platform's ownership checks, capped in size.
 */
#include "FontFile.h"

#include "platform/Error.h"
#include "platform/SafeFile.h"
#include "platform/System.h"
#include "platform/SystemErrorText.h"

#include <QFile>

namespace meter {
namespace {

// No typeface comes near this; a larger file is not read at all.
constexpr size_t kMaxFontFileSize = 64 * 1024 * 1024;

} // namespace

std::optional<QByteArray> ProvideFontFile(const QByteArray& nativePath, const QByteArray& data)
{
    // A foreign entry gives no bytes, so the caller falls back. A missing one is written and then
    // read. A nonzero error code from replaceFile becomes the thrown message.
    switch (platform::inspectEntry(nativePath)) {
    case platform::FileEntry::Foreign:
        return std::nullopt;
    case platform::FileEntry::Missing:
        if (const int error = platform::replaceFile(nativePath.toStdString(), data.toStdString()))
            throw platform::Error(
                QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(QFile::decodeName(nativePath),
                         QString::fromLocal8Bit(platform::SystemErrorText(error))));
        break;
    case platform::FileEntry::Present:
        break;
    }
    return platform::readOwnFile(nativePath, kMaxFontFileSize);
}

} // namespace meter
