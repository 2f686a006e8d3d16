/*
 * Tests how the meter window starts and closes. Each test prepares settings and TEMP first and
 * then calls start() itself. The form installs DS-DIGI.TTF into TEMP and then applies the saved
 * Top, Left and five radio states from the "Quorvel" settings. When the typeface cannot be
 * written, exactly one "Cannot create file" error appears before the window, the saved choices are
 * not applied, and the settings file keeps its bytes through the close. A normal close saves all
 * seven values.
 */
#include "MeterWindowFixture.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/StaticText.h"
#include "settings/MyFunctions.h"

#include "TinyDisk.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QScopeGuard>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using settings::ReadBoolSetting;
using settings::ReadIntegerSetting;

// The five flags go in the same order as RadioButton1 to RadioButton5 in checkedStates, so LimeBG
// is RadioButton5, the pink background.
void saveChoices(int top, int left, std::array<bool, 5> checked)
{
    settings::WriteIntegerSetting("Quorvel", "Top", top);
    settings::WriteIntegerSetting("Quorvel", "Left", left);
    const char* names[] = {"100p", "75p", "50p", "WhiteBG", "LimeBG"};
    for (int i = 0; i < 5; ++i)
        settings::WriteBoolSetting("Quorvel", names[i], checked[i]);
}

std::array<bool, 5> checkedStates(const meter::TForm1& form)
{
    return {form.RadioButton1->isChecked(), form.RadioButton2->isChecked(),
            form.RadioButton3->isChecked(), form.RadioButton4->isChecked(),
            form.RadioButton5->isChecked()};
}

// The raw bytes show any rewrite of the settings file, even one with identical values. A missing
// file gives an empty array.
QByteArray settingsFileBytes(const QString& configHome)
{
    std::ifstream in(QFile::encodeName(configHome + QStringLiteral("/Quorvel/settings.reg")),
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return QByteArray::fromStdString(bytes.str());
}

using FormCreate = MeterProgram;

TEST_F(FormCreate, ATypefaceFolderThatCannotBeUsedLeavesTheSavedSettingsAlone)
{
    const QByteArray temporary = QFile::encodeName(temporaryFolder());
    // Root writes through permission bits, so as root the read-only folder is a tmpfs
    // mounted read-only; it is unmounted when the test ends, also after a failed assertion.
    std::optional<TinyDisk> readOnlyDisk;
    QStringList notRun;
    // Each row returns a TEMP under which the typeface cannot be written. An empty value means the
    // row could not be prepared, and it is skipped.
    struct Case {
        const char* what;
        std::function<QByteArray()> temp; // prepares the folder, returns TEMP or nothing
    };
    const Case cases[] = {
        {"missing folder", [&] { return temporary + "/missing"; }},
        {"read-only folder",
         [&]() -> QByteArray {
             // Without root rights, a folder with mode 0500 is enough to refuse new files.
             if (::geteuid() != 0) {
                 const QByteArray folder = temporary + "/read-only";
                 ::mkdir(folder.constData(), 0500);
                 return folder;
             }
             readOnlyDisk.emplace(TinyDisk::Access::ReadOnly);
             if (!readOnlyDisk->isMounted()) {
                 notRun << QStringLiteral("read-only folder: ") + readOnlyDisk->notMountedBecause();
                 return {};
             }
             return QFile::encodeName(readOnlyDisk->path());
         }},
        {"folder in the file's place",
         [&] {
             const QByteArray folder = temporary + "/blocked";
             ::mkdir(folder.constData(), 0700);
             ::mkdir(folder + "/DS-DIGI.TTF", 0700);
             return folder;
         }},
        {"path over 4096 bytes", [&] { return temporary + QByteArray(30, 'x').repeated(150); }},
        {"name part over 255 bytes", [&] { return temporary + '/' + QByteArray(300, 'n'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray temp = c.temp();
        if (temp.isEmpty())
            continue;
        // The form and the errors are reset for each row, so the count of one error belongs to
        // this start alone.
        form.reset();
        errors.clear();
        saveChoices(300, 400, {false, false, true, false, true});
        // The bytes are taken after saving and before start. The close below must leave them
        // exactly as they were.
        const QByteArray saved = settingsFileBytes(configHome());
        qputenv("TEMP", temp);

        start();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot create file \"")))
            << errors[0].toStdString();
        form->close();

        EXPECT_EQ(settingsFileBytes(configHome()), saved);
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 300);
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", 0), 400);
        EXPECT_TRUE(ReadBoolSetting("Quorvel", "50p", false));
        EXPECT_TRUE(ReadBoolSetting("Quorvel", "LimeBG", false));
    }
    // The rows that could run have already been checked; the skip only reports the ones that could
    // not.
    if (!notRun.isEmpty())
        GTEST_SKIP() << "not every row ran: " << notRun.join(QStringLiteral("; ")).toStdString();
}

TEST_F(FormCreate, ATypefaceFolderWhoseNameIsNotUtf8Works)
{
    const QByteArray folder = QFile::encodeName(temporaryFolder()) + "/Ordner-\xFF\xFE";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // QTemporaryDir cannot remove a name that is not UTF-8: remove it by its bytes.
    const auto removeFolder = qScopeGuard([&folder] {
        ::unlink(folder + "/DS-DIGI.TTF");
        ::rmdir(folder.constData());
    });
    qputenv("TEMP", folder);
    saveChoices(300, 400, {false, false, true, false, true});

    start();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? QString() : errors[0]).toStdString();
    struct stat font {};
    // The typeface must exist under the non-UTF-8 folder, found by its raw bytes.
    EXPECT_EQ(::stat(folder + "/DS-DIGI.TTF", &font), 0);
    EXPECT_EQ(QFontInfo(form->StaticText1->font()).family(), QStringLiteral("DS-Digital"));
    // pos() is (Left, Top), so the saved Left 400 and Top 300 give (400, 300).
    EXPECT_EQ(form->pos(), QPoint(400, 300));
    EXPECT_EQ(checkedStates(*form), (std::array<bool, 5>{false, false, true, false, true}));
}

TEST_F(FormCreate, InstallsTheTypefaceThenAppliesTheSavedChoices)
{
    saveChoices(40, 300, {false, false, true, false, true});
    start();
    EXPECT_TRUE(errors.empty());
    // Datei holds the full path of the installed typeface.
    EXPECT_EQ(form->Datei, temporaryFolder() + QStringLiteral("/DS-DIGI.TTF"));
    EXPECT_TRUE(QFile::exists(form->Datei));
    EXPECT_EQ(QFontInfo(form->StaticText1->font()).family(), QStringLiteral("DS-Digital"));

    EXPECT_EQ(form->pos(), QPoint(300, 40));
    EXPECT_EQ(checkedStates(*form), (std::array<bool, 5>{false, false, true, false, true}));
    // LimeBG is saved as checked, so Shape1 is filled with (255, 0, 255).
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 0, 255));
}

TEST_F(FormCreate, TypefaceThatCannotBeWrittenIsReportedBeforeTheWindowAndSkipsTheSettings)
{
    saveChoices(40, 300, {false, false, true, false, true});
    const QString missing = temporaryFolder() + QStringLiteral("/missing");
    qputenv("TEMP", missing.toUtf8());
    start();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QStringLiteral("Cannot create file \"%1/DS-DIGI.TTF\". "
                                        "No such file or directory.")
                             .arg(missing));
    // visibleAtError was filled by the error capture at the moment the error arrived.
    EXPECT_FALSE(visibleAtError[0]) << "the error shows before the window";
    // No size button is checked here. A start with no saved settings gives 100p and WhiteBG, so
    // this state shows the settings were skipped, not read with defaults.
    EXPECT_EQ(checkedStates(*form), (std::array<bool, 5>{false, false, false, true, false}))
        << "the designed states, not the saved ones";
    EXPECT_NE(form->pos(), QPoint(300, 40));
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 255, 255));
    EXPECT_TRUE(form->isVisible()) << "start-up goes on";
}

TEST_F(FormCreate, ClosingSavesAllSevenValuesEvenWhenNothingChanged)
{
    start();
    // The default of -1 can only come back if Top has never been saved.
    ASSERT_EQ(ReadIntegerSetting("Quorvel", "Top", -1), -1) << "nothing saved before the close";
    form->close();
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", -1), form->pos().y());
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", -1), form->pos().x());
    const std::pair<const char*, bool> saved[] = {
        {"100p", true}, {"75p", false}, {"50p", false}, {"WhiteBG", true}, {"LimeBG", false}};
    for (const auto& [name, value] : saved) {
        // The default is the opposite of the expected value, so a missing key fails instead of
        // passing by chance.
        EXPECT_EQ(ReadBoolSetting("Quorvel", name, !value), value) << name;
    }
}

TEST_F(FormCreate, ChoicesMadeInTheWindowComeBackAtTheNextStart)
{
    start();
    // RadioButton2 is 75p and RadioButton5 is LimeBG, so after a restart Shape1 must be pink.
    form->RadioButton2->setChecked(true);
    form->RadioButton5->setChecked(true);
    form->move(220, 150);
    form->close();
    // The old form is destroyed, so the second start() builds a new one that can only learn the
    // choices from the saved settings.
    form.reset();

    start();
    EXPECT_EQ(form->pos(), QPoint(220, 150));
    EXPECT_EQ(checkedStates(*form), (std::array<bool, 5>{false, true, false, false, true}));
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 0, 255));
}

} // namespace
