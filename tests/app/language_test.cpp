// The program in the desktop's language: run under several LANG values, each run expects the
// language QUORVEL_EXPECTED_LANGUAGE names. German must be the texts the program always had.
#include "ErrorCapture.h"
#include "about/TFormAbout.h"
#include "drawing/MeterDescription.h"
#include "drawing/RangeTexts.h"
#include "meter/PictureActions.h"
#include "meter/TForm1.h"
#include "platform/ErrorBox.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pairs a control's object name, looked up with findChild, with the text expected in each
// language; both texts are UTF-8 literals, and expected() picks one of them.
struct Expected {
    const char* control;
    const char* german;
    const char* english;
};

// Every text a control of the meter window shows, and what a screen reader calls it.
// clang-format off
const Expected WindowTexts[] = {
    {"Button2", "Über...", "About..."},
    {"Button3", "Schließen", "Close"},
    {"GroupBox2", " Hintergrund ", " Background "},
    {"GroupBox3", " Größe ", " Size "},
    {"RadioButton4", "Weiß", "White"},
    {"RadioButton5", "Pink", "Pink"},
    {"RadioButton1", "100%", "100%"},
    {"Button1", "  in die Zwischenablage", "  Copy to clipboard"},
};
// Checked against accessibleName(), which carries no padding: GroupBox2 shows " Hintergrund " as
// its title but is named "Hintergrund", and Button1's leading spaces are likewise absent from its
// name.
const Expected AccessibleNames[] = {
    {"Shape1", "Hintergrundfläche", "Background area"},
    {"Image1", "Multimeter", "Multimeter"},
    {"Knopf", "Drehschalter", "Rotary switch"},
    {"Button2", "Über...", "About..."},
    {"GroupBox1", "Messung", "Measurement"},
    {"Edit1", "Messwert", "Reading"},
    {"ComboBox1", "Messbereich", "Range"},
    {"Button3", "Schließen", "Close"},
    {"GroupBox2", "Hintergrund", "Background"},
    {"GroupBox3", "Größe", "Size"},
    {"Button1", "in die Zwischenablage", "Copy to clipboard"},
};
// clang-format on

bool english()
{
    // Anything but exactly "en", including an unset variable, makes every test here expect German.
    return qgetenv("QUORVEL_EXPECTED_LANGUAGE") == "en";
}

// The literals hold umlauts and ß, so they are read as UTF-8, not Latin-1.
QString expected(const Expected& text)
{
    return QString::fromUtf8(english() ? text.english : text.german);
}

// Each test body runs in the language the desktop asks for, and TearDown puts the source language
// back so that later tests in the same process start from it.
class DesktopLanguage : public ::testing::Test {
protected:
    // Runs before the test body constructs any window, so every window built in the test is built
    // under this language.
    void SetUp() override { platform::useLanguage(platform::desktopLanguage()); }
    void TearDown() override
    {
        platform::useLanguage(QString::fromLatin1(platform::SourceLanguage));
    }
};

// The first entry whose language is English or German decides, and German is chosen when no entry
// is: {"fr","fr-FR","en","en-US"} gives "en" because "en" comes before any German entry,
// {"de-AT","en-US"} gives "de", and "C", "POSIX" or an empty list give "de".
TEST(LanguageChoice, FirstSpokenLanguageOfTheDesktopWins)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"en-US", "en-Latn-US", "en"}, "en"},
        {{"en-GB"}, "en"},
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de-AT", "en-US"}, "de"},
        {{"fr", "fr-FR", "en", "en-US"}, "en"},
        {{"fr-FR", "fr"}, "de"},
        {{"C"}, "de"},
        {{"POSIX"}, "de"},
        {{}, "de"},
    };
    // Streaming the joined list makes a failure name its case.
    for (const auto& [uiLanguages, language] : cases)
        EXPECT_EQ(platform::languageFor(uiLanguages).toStdString(), language)
            << uiLanguages.join(',').toStdString();
}

TEST_F(DesktopLanguage, MeterWindowSpeaksIt)
{
    // SetUp must already have switched the current language before any window exists.
    EXPECT_EQ(platform::currentLanguage(), QString::fromLatin1(english() ? "en" : "de"));
    meter::TForm1 form;
    // Every WindowTexts entry is a group box or a button: anything that is not a group box is cast
    // to QAbstractButton and dereferenced without a check.
    for (const Expected& text : WindowTexts) {
        auto* control = form.findChild<QWidget*>(QString::fromUtf8(text.control));
        ASSERT_NE(control, nullptr) << text.control;
        const QString shown = qobject_cast<QGroupBox*>(control)
                                  ? qobject_cast<QGroupBox*>(control)->title()
                                  : qobject_cast<QAbstractButton*>(control)->text();
        EXPECT_EQ(shown, expected(text)) << text.control;
    }
    for (const Expected& name : AccessibleNames) {
        auto* control = form.findChild<QWidget*>(QString::fromUtf8(name.control));
        ASSERT_NE(control, nullptr) << name.control;
        EXPECT_EQ(control->accessibleName(), expected(name)) << name.control;
    }

    // Only the last entry differs between the languages, and the box starts on "Volt".
    auto* ranges = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QStringList entries;
    for (int i = 0; i < ranges->count(); ++i)
        entries << ranges->itemText(i);
    EXPECT_EQ(entries.join(','), english() ? "Off,mV,Volt,mA,Ampere,kOhm,Ohm,Continuity"
                                           : "Off,mV,Volt,mA,Ampere,kOhm,Ohm,Durchgang");
    EXPECT_EQ(ranges->currentText(), QStringLiteral("Volt"));

    // Picking the last range writes its text under the reading and into the description.
    ranges->setCurrentIndex(7);
    // Index 7 is the last of the eight entries, so the image's description becomes, in German,
    // "Multimeter zeigt 0.0000 Durchgang".
    const QString unit = english() ? "Continuity" : "Durchgang";
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Image1"))->accessibleDescription(),
              (english() ? "Multimeter shows 0.0000 " : "Multimeter zeigt 0.0000 ") + unit);

    // Joining with '|' turns each separator, which has empty text, into an empty field, hence the
    // "||" on either side of the clipboard item.
    auto* menu = form.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items.join('|'),
              english() ? "Save Picture As…|Save at Twice the Size…|Save at Four Times the Size…|"
                          "Save at Eight Times the Size…|Save as SVG…|Save as PDF…||"
                          "Copy to Clipboard||Display"
                        : "Bild speichern unter…|In doppelter Größe speichern…|"
                          "In vierfacher Größe speichern…|In achtfacher Größe speichern…|"
                          "Als SVG speichern…|Als PDF speichern…||In die Zwischenablage kopieren||"
                          "Anzeige");
    // The last top-level action is the display entry; its submenu's last action must read Battery
    // or Batterie.
    const QMenu* symbols = menu->actions().constLast()->menu();
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->actions().constLast()->text(), english() ? "Battery" : "Batterie");
}

// Completion matches what is typed against the entries in the current language. In German "d"
// completes to "Durchgang" and "co" matches nothing, so it stays "co"; in English it is the other
// way round. The image's description follows whatever the edit then holds.
TEST_F(DesktopLanguage, RangeCompletionFollowsTheEntriesShown)
{
    meter::TForm1 form;
    // Key clicks reach the line edit only when the window is shown and active.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* ranges = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    const struct {
        const char* typed;
        const char* german;
        const char* english;
    } cases[] = {{"d", "Durchgang", "d"}, {"co", "co", "Continuity"}, {"vo", "Volt", "Volt"}};
    for (const auto& c : cases) {
        ranges->setFocus();
        // Selecting all makes each case's typing replace the previous case's text instead of
        // appending to it.
        ranges->lineEdit()->selectAll();
        QTest::keyClicks(ranges->lineEdit(), c.typed);
        const QString shown = QString::fromUtf8(english() ? c.english : c.german);
        EXPECT_EQ(ranges->currentText(), shown) << c.typed;
        EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Image1"))->accessibleDescription(),
                  (english() ? "Multimeter shows 0.0000 " : "Multimeter zeigt 0.0000 ") + shown)
            << c.typed;
    }
}

// The window title and the "Version:" label are expected to be the same in both languages; only
// the notice and the panel's name change.
TEST_F(DesktopLanguage, AboutDialogSpeaksIt)
{
    meter::TForm1 form;
    about::TFormAbout dialog(&form);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), "Version:");
    const QString notice =
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    // Lines are newlines plus one, so 29 newlines make the expected 30 lines.
    EXPECT_EQ(notice.count('\n') + 1, 30);
    EXPECT_TRUE(notice.startsWith(english() ? "Brask Quorvel is freeware.\n"
                                            : "Brask Quorvel ist Freeware.\n"));
    // section() counts from zero, so this is the notice's eighth line.
    EXPECT_EQ(notice.section('\n', 7, 7), english() ? "DISCLAIMER OF WARRANTY AND LIABILITY"
                                                    : "GARANTIE- UND HAFTUNGSAUSSCHLUSS");
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("Panel1"))->accessibleName(),
              english() ? "About Brask Quorvel" : "Über Brask Quorvel");
}

TEST_F(DesktopLanguage, ErrorBoxesSpeakIt)
{
    // No browser on this platform: the link's page cannot be opened.
    meter::TForm1 form;
    // An empty URL opener makes Label2Click fail to open the page, and guarded turns that failure
    // into an error message.
    about::TFormAbout dialog(&form);
    dialog.setUrlOpener({});
    std::vector<QString> errors;
    {
        // The capture is scoped so that it has ended before errors is read.
        ErrorCapture capture(errors);
        platform::guarded([&] { dialog.Label2Click(); })();
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              english() ? "The page https://quorvel.example/tools/ could not be opened."
                        : "Die Seite https://quorvel.example/tools/ konnte nicht geöffnet werden.");
    // Qt's own buttons of the error box follow too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              english() ? "Cancel" : "Abbrechen");
}

// Every visible text fits its fixed box in both languages: the layout does not grow.
TEST(LanguageFit, EveryTextFitsItsControlInEveryLanguage)
{
    // A fresh form is built for each language because its texts are set when it is built.
    for (const QString& language : platform::availableLanguages()) {
        platform::useLanguage(language);
        meter::TForm1 form;
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            // Width allowed per button: the icon plus a 4 px gap when there is an icon, plus 8 px
            // for a push button's frame or 20 px for a check or radio indicator. A radio button
            // whose text measures 60 px with no icon therefore needs a width of at least 80.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int indicator = qobject_cast<QPushButton*>(button) ? 8 : 20;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + icon + indicator,
                      button->width())
                << language.toStdString() << " " << button->text().toStdString();
        }
        // 16 px is allowed around a group box title.
        for (QGroupBox* group : form.findChildren<QGroupBox*>())
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
                << language.toStdString() << " " << group->title().toStdString();
        // The unit texts: every range entry in the box under the reading.
        auto* unit = form.findChild<QWidget*>(QStringLiteral("StaticText2"));
        // Every unit text that can appear under the reading must fit StaticText2 with no margin at
        // all.
        for (const QString& entry : drawing::rangeEntryTexts())
            EXPECT_LE(unit->fontMetrics().horizontalAdvance(entry), unit->width())
                << language.toStdString() << " " << entry.toStdString();
        auto* ranges = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // 24 px is left for the drop-down arrow.
        for (int i = 0; i < ranges->count(); ++i)
            EXPECT_LE(ranges->fontMetrics().horizontalAdvance(ranges->itemText(i)) + 24,
                      ranges->width())
                << language.toStdString() << " " << ranges->itemText(i).toStdString();
    }
    // This test has no fixture, so it restores the source language itself.
    platform::useLanguage(QString::fromLatin1(platform::SourceLanguage));
}

} // namespace
