/*
 * Writes the typeface file when it is missing, shares it with the desktop and registers it,
 * falling back to the embedded copy.
 */
#include "InstallDigitFont.h"

#include "FontFile.h"
#include "FontFilePath.h"
#include "drawing/DigitFont.h"
#include "platform/Resources.h"
#include "platform/System.h"

#include <QFile>

namespace meter {

void InstallDigitFont(QString& Datei)
{
    const QByteArray fileName = DigitFontFileName();
    Datei = QFile::decodeName(fileName);
    const QByteArray embedded = platform::LoadRawResource(QStringLiteral("DigiFont"));
    const std::optional<QByteArray> file = ProvideFontFile(fileName, embedded);
    // This runs whether or not the file's bytes could be read.
    platform::shareFontWithDesktop(Datei);
    // No bytes, from a foreign or unreadable file, or a failed registration lead to the embedded
    // bytes; their own result is not checked.
    if (!file || !drawing::registerDigitFace(*file))
        drawing::registerDigitFace(embedded);
}

} // namespace meter
