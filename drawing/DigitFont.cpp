/*
 * Loads the display's seven-segment face into Qt's application font database from bytes, and keeps
 * it only when the bytes really hold the DigitFontFamily family.
 */
#include "DigitFont.h"

#include "DisplayLayout.h"
#include "platform/Resources.h"

#include <QFontDatabase>

namespace drawing {

bool registerDigitFace(const QByteArray& font)
{
    if (font.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(font);
    if (id < 0)
        return false;
    if (QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(DigitFontFamily),
                                                            Qt::CaseInsensitive))
        return true;
    // Data that parsed as some other family is unregistered again, so only the display's face
    // stays added.
    QFontDatabase::removeApplicationFont(id);
    return false;
}

void registerEmbeddedDigitFont()
{
    registerDigitFace(platform::LoadRawResource(QStringLiteral("DigiFont")));
}

} // namespace drawing
