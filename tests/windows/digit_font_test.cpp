// The display's typeface on Windows: written to %TEMP%\DS-DIGI.TTF when missing, registered with
// the system (AddFontResourceW) so that every program finds "DS-Digital", and never removed.
#include "meter/InstallDigitFont.h"
#include "platform/Error.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EnvironmentGuard.h"

#include <windows.h>

namespace {

// The font bytes embedded in the program's resources. The written file must match them byte for
// byte.
QByteArray embeddedFont()
{
    return platform::LoadRawResource(QStringLiteral("DigiFont"));
}

// Whether GDI, which other programs use, knows the face by name.
bool systemKnowsFace(const wchar_t* family)
{
    // Enumerates the families matching the face name on the screen's DC. The callback sets the
    // flag and returns 0, which stops the enumeration at the first match.
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy(wanted.lfFaceName, family);
    HDC screen = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        LPARAM(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The temporary folder's path with backslashes, followed by an optional tail such as a trailing
// backslash or a subfolder name.
std::string nativeTemp(const QTemporaryDir& folder, const char* tail = "")
{
    return QDir::toNativeSeparators(folder.path()).toStdString() + tail;
}

TEST(DigitFontOnWindows, WrittenToTempWhenMissingAndRegisteredWithTheSystem)
{
    QTemporaryDir temp;
    // TEMP is set to a fresh, empty folder, so the font file is missing there.
    EnvironmentGuard guard("TEMP", nativeTemp(temp));
    // InstallDigitFont reports the path it used through Datei.
    QString Datei;
    meter::InstallDigitFont(Datei);

    EXPECT_EQ(Datei, QString::fromStdString(nativeTemp(temp)) + QStringLiteral("\\DS-DIGI.TTF"));
    QFile file(Datei);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), embeddedFont());
    // Qt's font database and GDI must both know the family.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DS-Digital")));
    EXPECT_TRUE(systemKnowsFace(L"DS-Digital"));
}

TEST(DigitFontOnWindows, AnExistingFileIsUsedUnchanged)
{
    QTemporaryDir temp;
    EnvironmentGuard guard("TEMP", nativeTemp(temp, "\\"));
    const QString path = temp.filePath(QStringLiteral("DS-DIGI.TTF"));
    {
        // An empty file is already in place. Its size staying 0 shows that it was neither
        // rewritten nor replaced by the embedded font.
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    QString Datei;
    meter::InstallDigitFont(Datei);
    // TEMP's own backslash stays, so two stand in a row.
    EXPECT_TRUE(Datei.endsWith(QStringLiteral("\\\\DS-DIGI.TTF"))) << Datei.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(DigitFontOnWindows, AFolderThatCannotTakeTheFileIsAClearError)
{
    QTemporaryDir temp;
    // TEMP names a subfolder that does not exist, so the file cannot be created there.
    const std::string missing = nativeTemp(temp, "\\missing");
    EnvironmentGuard guard("TEMP", missing);
    QString Datei;
    try {
        meter::InstallDigitFont(Datei);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        const QString expected = QStringLiteral("Cannot create file \"%1\\DS-DIGI.TTF\". ")
                                     .arg(QString::fromStdString(missing));
        // The message must start with the fixed text and the full path, carry further text after
        // it, and not end in a full stop.
        EXPECT_TRUE(error.message().startsWith(expected)) << error.message().toStdString();
        EXPECT_GT(error.message().size(), expected.size());
        EXPECT_FALSE(error.message().endsWith(QLatin1Char('.')));
    }
    // The failure must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("missing"))));
}

} // namespace
