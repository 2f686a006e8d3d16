/*
 * Checks how typed readings and range choices reach the meter. A reading is copied into
 * StaticText1 after each key, exactly as given. Picking a range sets the unit text, the selected
 * index, the meter's knob index and the knob pixels on screen. Typed range text is completed as it
 * is typed and is rewritten at no other moment.
 */
#include "MeterPicture.h"
#include "MeterWindowFixture.h"
#include "platform/ComboBox.h"
#include "platform/Picture.h"
#include "platform/Resources.h"
#include "platform/StaticText.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

TEST_F(MeterWindow, TypedReadingShowsKeyByKey)
{
    form->Edit1->clear();
    EXPECT_EQ(form->StaticText1->text(), QString());
    std::vector<QString> shown;
    for (QChar key : QStringLiteral("12.5")) {
        // Single keys go through the real key path, so the mirror must update on every keystroke
        // and not only when editing finishes.
        QTest::keyClick(form->Edit1, key.toLatin1());
        shown.push_back(form->StaticText1->text());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"1", "12", "12.", "12.5"}));
}

TEST_F(MeterWindow, AnyReadingIsShownExactlyAsGiven)
{
    // Includes the empty string, markup and entities that must appear literally, control
    // characters, and a 100000-character reading.
    const QString readings[] = {
        QString(),
        QStringLiteral("-1.999"),
        QStringLiteral("OL"),
        QStringLiteral(" 12 V ~ µΩ € Größe "),
        QStringLiteral("<b>bold?</b> & &amp;"),
        QString::fromUtf8("tab\there\x01\x7f"),
        QString(100000, QLatin1Char('8')),
    };
    for (const QString& reading : readings) {
        form->Edit1->setText(reading);
        EXPECT_EQ(form->Edit1->text(), reading);
        EXPECT_EQ(form->StaticText1->text(), reading);
        // A forced repaint makes every reading also go through painting, so drawing it must report
        // no error.
        form->StaticText1->repaint();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeterWindow, PickingEachRangeSetsTheUnitTextAndTurnsTheKnob)
{
    const struct {
        const char* entry;
        const char* knob;
    } ranges[] = {{"Off", "OFF"},       {"mV", "MV"},     {"Volt", "VOLT"}, {"mA", "MA"},
                  {"Ampere", "AMPERE"}, {"kOhm", "KOHM"}, {"Ohm", "OHM"},   {"Durchgang", "PIPS"}};
    ASSERT_EQ(form->ComboBox1->count(), int(std::size(ranges)));
    const QImage body(QStringLiteral(":/form1/Image1.bmp"));
    for (int index = 0; index < int(std::size(ranges)); ++index) {
        // Pick the entry from the opened list with the mouse, as a user does.
        form->ComboBox1->showPopup();
        QAbstractItemView* list = form->ComboBox1->view();
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());

        EXPECT_EQ(form->StaticText2->text(), QString::fromUtf8(ranges[index].entry));
        EXPECT_EQ(form->ComboBox1->ItemIndex(), index);
        // The knob index equals the entry index, from 0 for "Off" to 7 for "Durchgang".
        EXPECT_EQ(form->meterState().knob, index);

        const QImage knob = platform::LoadBitmapResource(QString::fromUtf8(ranges[index].knob));
        const QRect knobBox(26, 78, 50, 50);
        const QImage expected = composedMeter(qRgb(255, 255, 255), body, knob).copy(knobBox);
        // knobBox is in picture coordinates; the picture sits at (16, 16) in the window.
        const QImage shown = grabClient().copy(knobBox.translated(16, 16));
        EXPECT_EQ(shown, expected) << "knob box on screen for " << ranges[index].entry;
        // A range change leaves the reading untouched.
        EXPECT_EQ(form->StaticText1->text(), QStringLiteral("0.0000"));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeterWindow, LeavingTheRangeFieldChangesNothing)
{
    const QImage before = form->ExportPicture();
    const QRect picture = form->Image1->geometry();
    const QImage shownBefore = grabClient().copy(picture);
    for (const auto leave : {Qt::Key_Tab, Qt::Key_Return}) {
        form->ComboBox1->setFocus();
        // Tab and Return in the field must neither select an entry nor redraw the picture.
        QTest::keyClick(form->ComboBox1->lineEdit(), leave);
        form->Edit1->setFocus();
    }
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Volt"));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->meterState().knob, -1) << "the initial knob stays";
    EXPECT_EQ(form->ExportPicture(), before);
    EXPECT_EQ(grabClient().copy(picture), shownBefore);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeterWindow, TypedRangeTextThatBeginsNoEntryChangesOnlyTheUnitText)
{
    const int knob = form->meterState().knob;
    // Selecting all first makes the typed "x" replace the whole text.
    form->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(form->ComboBox1->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("x"));
    EXPECT_EQ(form->meterState().knob, knob);
    EXPECT_EQ(form->StaticText1->text(), QStringLiteral("0.0000"));
}

// Typed letters are completed case-insensitively to the first matching entry, and the completed
// part is left selected: "OH" becomes "Ohm" with "m" selected. "mv" becomes "mV" with nothing left
// to select. Pasted text is never completed, so "VOLT" and "ohm" stay as pasted. Tab, Return or
// opening and closing the list afterwards rewrite nothing. "x" matches no entry and stays "x".
TEST_F(MeterWindow, RangeFieldIsCompletedAtTheKeystrokeAndRewrittenAtNoOtherMoment)
{
    enum Input { Typed, Pasted };
    enum Then { Nothing, Tab, Return, OpenAndCloseList };
    const struct {
        const char* input;
        Input how;
        Then then;
        const char* field;    // the field's text, and the unit text, at the end
        const char* selected; // the completed part, selected after the last key
    } cases[] = {
        {"o", Typed, Nothing, "Off", "ff"},
        {"d", Typed, Nothing, "Durchgang", "urchgang"},
        {"OH", Typed, Nothing, "Ohm", "m"},
        {"mv", Typed, Nothing, "mV", ""},
        {"kohm", Typed, Return, "kOhm", nullptr},
        {"off", Typed, Tab, "Off", nullptr},
        {"o", Typed, OpenAndCloseList, "Off", nullptr},
        {"x", Typed, Return, "x", nullptr},
        {"VOLT", Pasted, Tab, "VOLT", nullptr},
        {"ohm", Pasted, OpenAndCloseList, "ohm", nullptr},
        {"ohm", Pasted, Return, "ohm", nullptr},
        {"amp", Pasted, Nothing, "amp", ""},
    };
    QLineEdit* field = form->ComboBox1->lineEdit();
    for (const auto& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        form->ComboBox1->setFocus();
        field->selectAll();
        if (c.how == Typed) {
            QTest::keyClicks(field, input);
        } else {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        // A null entry means the selection is not checked for that case.
        if (c.selected) {
            EXPECT_EQ(field->selectedText(), QString::fromUtf8(c.selected)) << c.input;
        }
        if (c.then == Tab) {
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_FALSE(form->ComboBox1->hasFocus()) << c.input;
        } else if (c.then == Return) {
            QTest::keyClick(field, Qt::Key_Return);
        } else if (c.then == OpenAndCloseList) {
            form->ComboBox1->showPopup();
            QTest::keyClick(form->ComboBox1->view(), Qt::Key_Escape);
            EXPECT_FALSE(form->ComboBox1->view()->isVisible()) << c.input;
        }
        EXPECT_EQ(form->ComboBox1->currentText(), QString::fromUtf8(c.field)) << c.input;
        EXPECT_EQ(form->StaticText2->text(), QString::fromUtf8(c.field)) << c.input;
    }
    // Still eight entries, so Return never adds the typed text to the list.
    EXPECT_EQ(form->ComboBox1->count(), 8);
    EXPECT_TRUE(errors.empty());
}

} // namespace
