/*
 * Builds the typeface's path from the platform's temporary folder, as bytes and as decoded text.
 */
#include "FontFilePath.h"

#include "platform/System.h"

#include <QFile>

namespace meter {

QByteArray TemporaryFolderName()
{
    return platform::temporaryFolderName();
}

QByteArray DigitFontFileName()
{
    return platform::fileInFolder(TemporaryFolderName(), "DS-DIGI.TTF");
}

QString DigitFontFilePath()
{
    return QFile::decodeName(DigitFontFileName());
}

} // namespace meter
