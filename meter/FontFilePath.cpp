#include "FontFilePath.h"

#include <QFile>

namespace meter {

QByteArray TemporaryFolderName()
{
    for (const char* name : {"TEMP", "TMPDIR"}) {
        const QByteArray folder = qgetenv(name);
        if (!folder.isEmpty())
            return folder;
    }
    return QByteArrayLiteral("/tmp");
}

QByteArray DigitFontFileName()
{
    return TemporaryFolderName() + QByteArrayLiteral("/DS-DIGI.TTF");
}

QString DigitFontFilePath()
{
    return QFile::decodeName(DigitFontFileName());
}

} // namespace meter
